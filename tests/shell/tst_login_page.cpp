// The default layout's log-in page against a scripted site: what its fields keep, the checks
// before any request, what a success keeps on the device (the pair always, the token as the
// keep-me switch says) and where it leaves the player (one home page), and how refusals and
// failures are shown.

#include "kit/form_field.h"
#include "pages/login_page.h"
#include "shell_fixture.h"
#include "support/client_requests.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

using namespace shell_tests;
using SecureMap = QMap<QString, QString>;

// Each run starts from a fresh app made by init(). A test scripts the site's answers and the
// device's stored values first, since openPage() returns only after the page has read the device.
// It then types into the fields, runs the log-in through submitted(), and checks the session in
// AuthManager, the secure store and the route names.
class TstLoginPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // Opens "/" then "/login" over it, and waits until the page has read the device.
    LoginPage* openPage()
    {
        // The home page goes in first so that the log-in page has one beneath it to return to.
        app->nav->openNamed(QStringLiteral("/"));
        engine::Route* route = app->nav->openNamed(QStringLiteral("/login"));
        auto* page = route ? qobject_cast<LoginPage*>(route->content()) : nullptr;
        // The read may already be over here, and a spy made now would wait for a signal that has
        // gone by, so the flag is asked first. A missing route, another kind of page or a read
        // that never ends all give nullptr, which the callers catch with QVERIFY.
        if (page && !page->storedWasRead()) {
            QSignalSpy read(page, &LoginPage::storedRead);
            if (!read.wait(test_support::kPatientMs))
                return nullptr;
        }
        return page;
    }

    // Replaces what the field holds, which may have come from the device. To add to the present
    // text, call typeText() directly.
    static void type(kit::FormField* field, const QString& text)
    {
        field->edit()->clear();
        typeText(field->edit(), text);
    }

    // Runs the log-in and waits until it has finished.
    static bool submitted(LoginPage* page)
    {
        // The spy has to exist before submit(), because the signal may come during that call. In
        // that case the wait is skipped, as it would look for a second signal.
        QSignalSpy done(page, &LoginPage::submitted);
        page->submit();
        if (done.isEmpty() && !done.wait(test_support::kPatientMs))
            return false;
        // False means either a log-in that reported failure or a wait that ran out, so a test
        // expecting failure must also check what is shown.
        return done.first().first().toBool();
    }

private slots:
    void init() { app = shellApp({390, 844}); }
    // Runs once, after cleanup() has destroyed the last app.
    void cleanupTestCase() { closeDatabases(); }
    void cleanup() { app.reset(); }

    // Qt Test calls a _data function before init() runs for its rows, so app is null here and rows
    // can hold only values that need no fixture.
    void theDeviceFillsThePage_data()
    {
        QTest::addColumn<SecureMap>("secure");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::newRow("pair and token") << SecureMap{{"acc", "demo"}, {"pwd", "p~1"}, {"token", "T"}} << "demo" << "p~1";
        QTest::newRow("nothing kept") << SecureMap{} << "" << "";
    }
    void theDeviceFillsThePage()
    {
        QFETCH(SecureMap, secure);
        QFETCH(QString, account);
        QFETCH(QString, password);
        // Must come before openPage(), which waits for the page's read of these values.
        app->doubles.secureStore->values = secure;
        LoginPage* page = openPage();
        QVERIFY(page);
        QCOMPARE(page->accountField()->text(), account);
        QCOMPARE(page->passwordField()->text(), password);
        // The switch starts on whatever the device holds.
        QVERIFY(page->keepMe());
    }

    void fieldsKeepOnlyTheirCharacters()
    {
        LoginPage* page = openPage();
        QVERIFY(page);
        // Pasting brings the whole text at once; the hyphen and the space are dropped, so "ab-c
        // d1" becomes "abcd1".
        QApplication::clipboard()->setText(QStringLiteral("ab-c d1"));
        page->accountField()->edit()->setFocus();
        page->accountField()->edit()->paste();
        QCOMPARE(page->accountField()->text(), QStringLiteral("abcd1"));
        type(page->accountField(), QStringLiteral("abcdefghijkl"));
        // Twelve letters already fill the field, so this thirteenth, typed without clearing, must
        // be dropped.
        typeText(page->accountField()->edit(), QStringLiteral("m"));
        QCOMPARE(page->accountField()->text(), QStringLiteral("abcdefghijkl"));
        // One password set for log-in and sign-up: its symbols can be typed here too.
        type(page->passwordField(), QStringLiteral("a~b!1"));
        QCOMPARE(page->passwordField()->text(), QStringLiteral("a~b!1"));
        QVERIFY(!page->passwordField()->revealed());
        page->passwordField()->revealButton()->click();
        QCOMPARE(page->passwordField()->edit()->echoMode(), QLineEdit::Normal);
    }

    void emptyFieldsSendNothing_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("accountError");
        QTest::addColumn<QString>("passwordError");
        // The filled field expects an empty error, so a warning under the wrong field fails the
        // row too.
        QTest::newRow("no account") << "" << "pw1" << i18n("accEmptyWarning") << "";
        QTest::newRow("no password") << "demo" << "" << "" << i18n("pwdEmptyWarning");
    }
    void emptyFieldsSendNothing()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, accountError);
        QFETCH(QString, passwordError);
        LoginPage* page = openPage();
        QVERIFY(page);
        type(page->accountField(), account);
        type(page->passwordField(), password);
        page->submit();
        QCOMPARE(page->accountField()->error(), accountError);
        QCOMPARE(page->passwordField()->error(), passwordError);
        // A request that has started but not yet reached the site would be missing from the site's
        // count, so both are checked.
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Auth/Login")), 0);
        QCOMPARE(app->site.count("/Auth/Login"), 0);
    }

    void whatASuccessKeeps_data()
    {
        QTest::addColumn<bool>("keepMe");
        QTest::newRow("switch on") << true;
        QTest::newRow("switch off") << false;
    }
    void whatASuccessKeeps()
    {
        QFETCH(bool, keepMe);
        // With the switch on, T2 must replace this older token; with it off, the token must be
        // gone, so merely not writing the new one is not enough.
        app->doubles.secureStore->values = {{"token", "OLD"}};
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("T2")));
        LoginPage* page = openPage();
        QVERIFY(page);
        type(page->accountField(), QStringLiteral("demo"));
        type(page->passwordField(), QStringLiteral("demo1234"));
        if (!keepMe)
            page->keepMeSwitch()->click();
        QVERIFY(submitted(page));
        QVERIFY(AuthManager::instance().isLogin());
        // The running session holds the new token in both rows; the switch decides only what stays
        // on the device.
        QCOMPARE(AuthManager::instance().token(), std::optional<QString>(QStringLiteral("T2")));
        // A reference, not a copy, so the retried checks below see values written after the log-in
        // has finished.
        const SecureMap& stored = app->doubles.secureStore->values;
        // The pair is remembered whatever the switch says.
        QTRY_COMPARE(stored.value("acc"), QStringLiteral("demo"));
        QTRY_COMPARE(stored.value("pwd"), QStringLiteral("demo1234"));
        if (keepMe)
            QTRY_COMPARE(stored.value("token"), QStringLiteral("T2"));
        else
            QTRY_VERIFY(!stored.contains("token"));
    }

    // Fault pinned: a log-in left the log-in page and the older home page under the new one,
    // so home pages piled up, each listening for links and asking the site at its start.
    void aSuccessLeavesOneHomePage()
    {
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("T3")));
        LoginPage* page = openPage();
        QVERIFY(page);
        type(page->accountField(), QStringLiteral("demo"));
        type(page->passwordField(), QStringLiteral("demo1234"));
        QVERIFY(submitted(page));
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        // The route names alone would not show an older home page that is still alive, so the
        // pages themselves are counted.
        QCOMPARE(homePages(*app).size(), 1);
    }

    // The same fault, by the close button.
    void theCloseButtonLeavesOneHomePage()
    {
        LoginPage* page = openPage();
        QVERIFY(page);
        // Confirms both routes before the click, so the single one afterwards is its result. The
        // extra parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(app->routeNames(), (QStringList{"/", "/login"}));
        page->closeButton()->click();
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(qobject_cast<HomePage*>(app->top()));
        QVERIFY(!AuthManager::instance().isLogin());
    }

    void failuresAreShownAndTheFieldsStay_data()
    {
        QTest::addColumn<test_support::Reply>("reply");
        QTest::addColumn<QString>("message");
        // A refusal shows the site's own text alone, while a timeout shows the translated message
        // after "Exception: ".
        QTest::newRow("refused") << refused(QStringLiteral("bad")) << "bad";
        QTest::newRow("no answer") << test_support::Reply::stalled()
                                   << QString(QStringLiteral("Exception: ") + i18n("timeOutError"));
    }
    void failuresAreShownAndTheFieldsStay()
    {
        QFETCH(test_support::Reply, reply);
        QFETCH(QString, message);
        app->site.answer("/Auth/Login", reply);
        LoginPage* page = openPage();
        QVERIFY(page);
        type(page->accountField(), QStringLiteral("demo"));
        type(page->passwordField(), QStringLiteral("nope"));
        if (reply.delivery == test_support::Reply::Delivery::Stall)
            app->timeOutSoon();
        // This would also pass if the helper's own wait ran out; the message compared next tells
        // the two apart.
        QVERIFY(!submitted(page));
        QCOMPARE(errorOnTop(*app), std::optional<QString>(message));
        QVERIFY(!AuthManager::instance().isLogin());
        QVERIFY(!AuthManager::instance().user());
        // Only its OK closes the box.
        tapBeside(app->nav.get());
        QCOMPARE(errorOnTop(*app), std::optional<QString>(message));
        app->onTop<ErrMsgDialog>()->okButton()->click();
        QTRY_VERIFY(!errorOnTop(*app));
        QCOMPARE(page->accountField()->text(), QStringLiteral("demo"));
        QCOMPARE(page->passwordField()->text(), QStringLiteral("nope"));
        // The pair is stored on success only, so a failed log-in leaves no account to fill the
        // page next time.
        QVERIFY(!app->doubles.secureStore->values.contains("acc"));
    }

    void theLinkOpensSignUp()
    {
        LoginPage* page = openPage();
        QVERIFY(page);
        page->registerLink()->click();
        // Compared without retrying, so the new route must be in place when click() returns.
        QCOMPARE(app->routeNames().last(), QStringLiteral("/register"));
    }
};

QTEST_MAIN(TstLoginPage)
#include "tst_login_page.moc"
