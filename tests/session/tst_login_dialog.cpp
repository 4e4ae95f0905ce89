// The log-in dialog against a scripted site: the remembered pair, what the fields keep, what a
// refusal shows and stores, and what a success leaves behind (the stored pair, the token, one
// home page).

#include "session_fixture.h"
#include "support/await_task.h"
#include "networking/socket_io_connect.h"

#include "kit/widgets/check_box.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/register_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using namespace session_tests;
using Op = test_doubles::FakeSecureStore::Call::Op;
using SecureMap = QMap<QString, QString>;

// Plays a player's part in the log-in dialog while the fixture stands in for the site, the secure
// store, the preferences and the folders. A test first fills the doubles and scripts the reply,
// then opens the dialog, types, submits, and compares what is left in the routes, the store, the
// recorded requests and the AuthManager singleton. The order matters because openDialog() returns
// after the remembered pair has been read, so the pair has to be in the store beforehand.
// Functions ending in _data supply the rows for the test of the same name.
class TstLoginDialog : public QObject {
    Q_OBJECT

private:
    // Lives from init() to cleanup(), so the helpers below can be called from a running test and
    // nowhere else.
    std::unique_ptr<test_support::AppFixture> app;

    // Opens the dialog over the window and waits until the remembered pair has been read.
    LoginDialog* openDialog()
    {
        // Callers must check the result: it is null when no route opens, when the route holds no
        // LoginDialog, or when the read does not end in time.
        engine::Route* route = LoginDialog::open(app->firstPage);
        if (!route)
            return nullptr;
        auto* dialog = route->content()->findChild<LoginDialog*>();
        // The flag is tested first because a spy records nothing emitted before it was made: with
        // the pair already read, wait() would run its full five seconds and fail.
        if (dialog && !dialog->rememberedRead()) {
            QSignalSpy loaded(dialog, &LoginDialog::rememberedLoaded);
            if (!loaded.wait(5000))
                return nullptr;
        }
        return dialog;
    }

    // Replaces the text instead of adding to it, since the dialog may open with a remembered
    // account: typing "newuser" over "old" must not give "oldnewuser".
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        // Needed for an empty text: there is then no key press to overwrite the selection, and the
        // old text would stay.
        field->del();
        typeText(field, text);
    }

    // Returns a copy of the map as it is at the call. QTRY_COMPARE calls it again on each attempt
    // and so sees writes that land later.
    QMap<QString, QString> stored() const { return app->doubles.secureStore->values; }

private slots:
    // Qt Test runs this before each data row too, so a row does not inherit the window or doubles
    // of the one before.
    void init()
    {
        app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
    }
    void cleanup()
    {
        // Destroys the old fixture now. Left to the assignment in init(), the new one would be
        // built while the old one still existed.
        app.reset();
    }

    void rememberedPairFillsTheForm_data()
    {
        QTest::addColumn<SecureMap>("secure");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ticked");
        using M = QMap<QString, QString>;
        QTest::newRow("account and password") << M{{"acc", "demo"}, {"pwd", "p@ss~1"}} << false << "demo" << "p@ss~1" << true;
        // The tick follows the account: a missing password leaves its field empty but the box
        // stays ticked.
        QTest::newRow("account without password") << M{{"acc", "demo"}} << false << "demo" << "" << true;
        QTest::newRow("nothing remembered") << M{} << false << "" << "" << false;
        // The store does hold a pair here, so empty fields show the effect of the failed read and
        // not of an empty store. The dialog must still report the read as finished, or
        // openDialog() returns null.
        QTest::newRow("store cannot be read") << M{{"acc", "demo"}, {"pwd", "x"}} << true << "" << "" << false;
    }
    void rememberedPairFillsTheForm()
    {
        // The alias is required: the macro would split QMap<QString, QString> at its comma into
        // two arguments.
        QFETCH(SecureMap, secure);
        QFETCH(bool, failReads);
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(bool, ticked);
        app->doubles.secureStore->values = secure;
        app->doubles.secureStore->failReads = failReads;

        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->accountField()->text(), account);
        QCOMPARE(dialog->passwordField()->text(), password);
        // The dialog's own answer and the visible box are compared separately, so that one cannot
        // change without the other.
        QCOMPARE(dialog->remember(), ticked);
        QCOMPARE(dialog->rememberBox()->isChecked(), ticked);
    }

    void fieldsKeepOnlyTheirCharacters_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::newRow("spaces typed") << false << "ab c 1" << "abc1" << "abc1";
        // These three marks are dropped from the password as well, although it accepts many other
        // symbols.
        QTest::newRow("punctuation typed") << false << "a.b,c;d" << "abcd" << "abcd";
        // Being a letter is not enough: the accented, Chinese and Cyrillic letters go, and a, b
        // and c stay.
        QTest::newRow("non-Latin letters typed") << false << u"a\u00e9b\u6570\u0434c"_qs << "abc" << "abc";
        // Fault pinned: the log-in's password field kept fewer characters than sign-up allowed,
        // so an account whose password has a symbol could not log in.
        QTest::newRow("password symbols typed") << false << "Ab1~!@#$%^&*()_+" << "Ab1" << "Ab1~!@#$%^&*()_+";
        // Pasting sends no key presses for the characters, so this shows that the filter covers
        // the text itself. The space, tab, point and u-umlaut go from both fields, and "!"
        // survives in the password alone.
        QTest::newRow("mixed text pasted") << true << "us er\t9.\u00fc!" << "user9" << "user9!";
    }
    void fieldsKeepOnlyTheirCharacters()
    {
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, account);
        QFETCH(QString, password);
        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        // Both fields get the same input, so a row shows where their filters differ. They are not
        // cleared first, which is right only while the store holds no remembered pair.
        for (QLineEdit* field : {dialog->accountField(), dialog->passwordField()}) {
            field->setFocus();
            if (paste) {
                QApplication::clipboard()->setText(input);
                field->paste();
            } else {
                typeText(field, input);
            }
        }
        QCOMPARE(dialog->accountField()->text(), account);
        QCOMPARE(dialog->passwordField()->text(), password);
    }

    void successLeavesOneHomePage_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("storedAccount");
        QTest::addColumn<QString>("storedPassword");
        // An earlier pair is on the device: "old" / "oldpw".
        QTest::newRow("unticked keeps the earlier pair") << false << "old" << "oldpw";
        QTest::newRow("ticked replaces it") << true << "newuser" << "N3w!pw";
    }
    void successLeavesOneHomePage()
    {
        QFETCH(bool, tick);
        QFETCH(QString, storedAccount);
        QFETCH(QString, storedPassword);
        // Start from an earlier session's routes: the deposit page over the home page.
        app->nav->openPage(new QWidget, QStringLiteral("/deposit"));
        // The stored account makes the dialog open ticked, which the click further down relies on.
        app->doubles.secureStore->values = {{"acc", "old"}, {"pwd", "oldpw"}};
        QDir().mkpath(app->doubles.appDirectories->temporaryDirectory());
        app->site.answerOnce("/Auth/Login", loginOk("tok-1"));

        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->remember());
        // A click flips the box, so the ticked row must not click at all.
        if (!tick)
            QTest::mouseClick(dialog->rememberBox(), Qt::LeftButton);  // the pair was ticked: untick
        QCOMPARE(dialog->remember(), tick);
        type(dialog->accountField(), "newuser");
        type(dialog->passwordField(), "N3w!pw");
        // A QPointer turns null when its widget is destroyed, so the end of the old home page can
        // be observed without touching freed memory.
        QPointer<QWidget> oldHome = app->firstPage;

        // The log-in starts from a real click here, while other tests call outcomeOf() without an
        // action. An empty optional does not equal true, so a missing outcome fails as well.
        QCOMPARE(outcomeOf(dialog, [dialog] { QTest::mouseClick(dialog->loginButton(), Qt::LeftButton); }),
                 std::optional(true));
        // Fault pinned: the home route was pushed over the old routes, so home pages (each with
        // its own link listener and timers) piled up under the new one.
        QCOMPARE(app->routeNames(), QStringList{"/"});
        // Retried because the old page may be destroyed later than its route leaves the stack.
        QTRY_VERIFY(!oldHome);
        QCOMPARE(AuthManager::instance().token(), QStringLiteral("tok-1"));
        QVERIFY(AuthManager::instance().user());
        // A user exists after the log-in, but the typed name "newuser" is not copied into its
        // account.
        QCOMPARE(AuthManager::instance().user()->account, QString());
        // Store writes may land after the outcome, hence the retries. In the unticked row "old"
        // matches from the start, so waiting for the token is what gives a wrong write time to
        // show up.
        QTRY_COMPARE(stored().value("token"), QStringLiteral("tok-1"));
        QTRY_COMPARE(stored().value("acc"), storedAccount);
        QCOMPARE(stored().value("pwd"), storedPassword);
        // One click must give one request, with the password sent exactly as typed, symbol
        // included.
        const QList<test_support::Request> logins = app->site.requestsTo("/Auth/Login");
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins.first().json().value("account").toString(), QStringLiteral("newuser"));
        QCOMPARE(logins.first().json().value("password").toString(), QStringLiteral("N3w!pw"));
    }

    void failureShowsMessageAndStoresNothing_data()
    {
        QTest::addColumn<test_support::Reply>("reply");
        QTest::addColumn<QString>("message");  // empty: any non-empty failure text
        QTest::newRow("refused by the server") << refused("Wrong password") << "Wrong password";
        QTest::newRow("server error") << test_support::Reply::json("oops", 500) << "";
    }
    void failureShowsMessageAndStoresNothing()
    {
        QFETCH(test_support::Reply, reply);
        QFETCH(QString, message);
        // With a pair stored the box is ticked, so a dialog that saved before hearing from the
        // site would replace "old" with "someone" and be caught.
        app->doubles.secureStore->values = {{"acc", "old"}, {"pwd", "oldpw"}};
        app->site.answerOnce("/Auth/Login", reply);
        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        type(dialog->accountField(), "someone");
        type(dialog->passwordField(), "bad");
        // Counted just before submitting, so that earlier writes do not matter. The count also
        // catches a write that puts back the same value, which comparing the maps would miss.
        const int writesBefore = app->doubles.secureStore->count(Op::Write);

        QCOMPARE(outcomeOf(dialog), std::optional(false));
        // On a mismatch the second argument prints the text that was really on top.
        QVERIFY2(saysOnTop(*app, message), qPrintable(messageOnTop(*app)));
        // The loading box is gone, the dialog stays under the message with its texts.
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>", "<modal>"}));
        QCOMPARE(dialog->accountField()->text(), QStringLiteral("someone"));
        QCOMPARE(app->doubles.secureStore->count(Op::Write), writesBefore);
        QCOMPARE(stored(), (QMap<QString, QString>{{"acc", "old"}, {"pwd", "oldpw"}}));
        // AuthManager is shared by the whole process and an earlier test logs in, so this also
        // relies on the fixture starting without a session.
        QVERIFY(!AuthManager::instance().user());
        QVERIFY(!AuthManager::instance().token());
    }

    void blankFieldsSendNothing_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accountFails");
        QTest::addColumn<bool>("passwordFails");
        // Both messages are expected together: checking must not stop at the first blank field.
        QTest::newRow("both empty") << "" << "" << true << true;
        QTest::newRow("account empty") << "" << "pw" << true << false;
        QTest::newRow("password empty") << "demo" << "" << false << true;
    }
    void blankFieldsSendNothing()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(bool, accountFails);
        QFETCH(bool, passwordFails);
        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        type(dialog->accountField(), account);
        type(dialog->passwordField(), password);
        dialog->submit();
        // Compared straight after submit() with no wait, so the checks have to run within that
        // call. A field that was filled must show no message.
        QCOMPARE(dialog->accountError(), accountFails ? i18n("accEmptyWarning") : QString());
        QCOMPARE(dialog->passwordError(), passwordFails ? i18n("pwdEmptyWarning") : QString());
        // No loading box: nothing was sent.
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>"}));
        QVERIFY(app->site.requestsTo("/Auth/Login").isEmpty());
    }

    // The temporary-folder step works on the application's own folder only, and never stops a
    // log-in when the folder cannot go.
    void temporaryFolderStep_data()
    {
        QTest::addColumn<bool>("withEntry");
        QTest::newRow("empty own folder is removed") << false;
        QTest::newRow("folder with an entry stays") << true;
    }
    void temporaryFolderStep()
    {
        QFETCH(bool, withEntry);
        // The folder is made first, since otherwise its absence at the end would prove nothing.
        const QString own = app->doubles.appDirectories->temporaryDirectory();
        QVERIFY(QDir().mkpath(own));
        if (withEntry)
            QVERIFY(QDir(own).mkdir("keep"));
        app->site.answerOnce("/Auth/Login", loginOk("tok-2"));
        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        type(dialog->accountField(), "demo");
        type(dialog->passwordField(), "pw");
        QCOMPARE(outcomeOf(dialog), std::optional(true));
        // Without the entry the folder must be gone (false equals false); with "keep" inside it
        // must remain, and the log-in has succeeded in both cases.
        QCOMPARE(QDir(own).exists(), withEntry);
        // Only the application's own folder was touched: the folder holding it is still there.
        QVERIFY(QDir(app->doubles.appDirectories->root()).exists());
    }

    void signUpLinkOpensOverTheDialog()
    {
        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        // The link is null on some sites, as signUpLinkDependsOnTheSite() shows, so it is checked
        // before the click.
        QVERIFY(dialog->registerLink());
        QTest::mouseClick(dialog->registerLink(), Qt::LeftButton);
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>", "<modal>"}));
        auto* signUp = app->top()->findChild<RegisterDialog*>();
        QVERIFY(signUp);
        QVERIFY(!signUp->referralCode());
        // Route 1 must still hold the very same dialog, not a rebuilt one that lost its state.
        QVERIFY(app->nav->routes().at(1)->content()->findChild<LoginDialog*>() == dialog);
    }

    void languageFlagSwitchesTheLanguage()
    {
        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        QStringList labels;
        for (QWidget* flag : dialog->flags())
            labels.append(flag->objectName());
        // Fixes the order of the flags, because the clicks go by position: index 2 is "CN" and
        // index 0 is "EN".
        QCOMPARE(labels, (QStringList{"EN", "Malaysia", "CN", "VI"}));
        QTest::mouseClick(dialog->flags().at(2), Qt::LeftButton);
        QCOMPARE(Settings::instance().currentLocale(), QStringLiteral("zh_CN"));
        QCOMPARE(engine::Localization::instance().currentCode(), QStringLiteral("zh_CN"));
        QCOMPARE(app->doubles.preferences->getString("locale_key"), std::optional<QString>("zh_CN"));
        // The dialog speaks the new language at once.
        QCOMPARE(dialog->loginButton()->label()->text(), i18n("loginBtnTitle"));
        // The literal text guards the comparison above, which would also pass if the button and
        // i18n() both stayed in the old language.
        QCOMPARE(i18n("loginBtnTitle"), QStringLiteral("登录"));
        QCOMPARE(LoginDialog::labelWidthFor("zh_CN"), 60);
        // The next request speaks it.
        test_await::awaitTask(HttpConnect::instance().hallList());
        // That request's own: one the dialog sent as it opened may be taken after it.
        QCOMPARE(app->site.requestsTo("/Game/hallList").last().header("accept-language"), QByteArray("zh-cn"));
    }

    // The flag of the language already chosen still saves it and still closes the push channel.
    void sameLanguageFlagSavesTheLanguageAgain()
    {
        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(Settings::instance().currentLocale(), QStringLiteral("en"));
        // Called for its effect: there must be a socket before the click, or hasSocket() would be
        // false anyway.
        SocketIOConnect::instance().socket();
        QTest::mouseClick(dialog->flags().at(0), Qt::LeftButton);
        QVERIFY(!SocketIOConnect::instance().hasSocket());
        QCOMPARE(app->doubles.preferences->getString("locale_key"), std::optional<QString>("en"));
        test_await::awaitTask(HttpConnect::instance().hallList());
        QCOMPARE(app->site.requestsTo("/Game/hallList").last().header("accept-language"), QByteArray("en-us"));
    }

    void signUpLinkDependsOnTheSite_data()
    {
        QTest::addColumn<QString>("appName");
        QTest::addColumn<bool>("link");
        QTest::newRow("nubrel") << "nubrel" << false;
        // The site's name is matched without regard to case, so both spellings hide the link.
        QTest::newRow("NuBrel in capitals") << "NuBrel" << false;
        QTest::newRow("another site") << "xaq" << true;
    }
    void signUpLinkDependsOnTheSite()
    {
        QFETCH(QString, appName);
        QFETCH(bool, link);
        // Set before the dialog opens, because the link is examined straight after.
        AuthManager::instance().app().appName = appName;
        LoginDialog* dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->registerLink() != nullptr, link);
    }
};

// The .moc include after this is needed because a Q_OBJECT class declared in a .cpp file has its
// meta-object code generated there.
QTEST_MAIN(TstLoginDialog)
#include "tst_login_dialog.moc"
