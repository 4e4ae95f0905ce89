// The sign-up dialog against a scripted site: the referral field's start, the fields' limits,
// what is sent, and what the flow leaves open after each outcome (the success message before the
// home page; a failed log-in after the sign-up keeps the form).

#include "session_fixture.h"

#include "kit/form_field.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/register_dialog.h"
#include "services/settings.h"

#include <QLineEdit>
#include <QSignalSpy>

using namespace session_tests;
using F = RegisterDialog::Field;

// Each test scripts the site's answers first, then opens the dialog, types into it and submits. It
// then reads the result from four places: the dialog's fields, the route stack, the requests the
// site recorded and the session in AuthManager. The answers must be queued before the step that
// triggers the request.
class TstRegisterDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test_support::AppFixture> app;

    // An absent code and an empty one are different inputs here, hence the optional. The result is
    // null when no route opens or the route holds no RegisterDialog, so callers check it before
    // use. The dialog belongs to the route's content, not to the caller.
    RegisterDialog* openDialog(std::optional<QString> code, QWidget* context = nullptr)
    {
        engine::Route* route = RegisterDialog::open(context ? context : app->firstPage.data(), std::move(code),
                                                    RegisterDialog::kWidthFromLogin);
        return route ? route->content()->findChild<RegisterDialog*>() : nullptr;
    }

    // Types into five fields and leaves the referral field alone, so whatever the dialog put there
    // at its start is what submit() sees.
    static void fill(RegisterDialog* d, const QString& account, const QString& nickname, const QString& password,
                     const QString& confirmation, const QString& mobile)
    {
        const QList<QPair<F, QString>> texts{{F::Account, account},
                                             {F::Nickname, nickname},
                                             {F::Password, password},
                                             {F::Confirmation, confirmation},
                                             {F::Mobile, mobile}};
        for (const auto& [field, text] : texts) {
            d->field(field)->setFocus();
            typeText(d->field(field), text);
        }
    }

    // A dialog opened with the code "R1" and a valid form.
    RegisterDialog* readyDialog(QWidget* context = nullptr)
    {
        // Opening with a code fills the referral field without asking the site, so typing can
        // begin at once, with no wait for referralReady.
        RegisterDialog* d = openDialog(QStringLiteral("R1"), context);
        // A null dialog is passed on unfilled, so the caller's QVERIFY reports it instead of the
        // test crashing here.
        if (d)
            fill(d, "newbie", "", "Pw~1", "Pw~1", "0123456789");
        return d;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the requests or routes of the one before.
    void init()
    {
        app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
    }
    void cleanup()
    {
        // Without this reset, the assignment in init() would build the new fixture while the old
        // one was still alive.
        app.reset();
    }

    // siteRequests is both an expected count and a switch: above zero, the test also waits for the
    // dialog's referralReady signal. An empty siteReply means that no answer is scripted.
    void referralFieldStart_data()
    {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<bool>("siteInfoHeld");
        QTest::addColumn<QString>("heldDefault");
        QTest::addColumn<QByteArray>("siteReply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("siteRequests");
        const QByteArray withCode = envelope(0, "", QJsonObject{{"referral_default_code", "SITE9"}});
        QTest::newRow("code from a link") << std::optional<QString>("LINK7") << false << "" << QByteArray() << "LINK7"
                                          << false << 0;
        // An empty code from a link leaves the field open: the player types one.
        QTest::newRow("empty code from a link") << std::optional<QString>("") << false << "" << QByteArray() << ""
                                                << true << 0;
        // With no code and nothing held, the dialog asks the site once and shows SITE9. Unlike a
        // link's code, a default code can still be edited.
        QTest::newRow("no code, site information fetched")
            << std::optional<QString>() << false << "" << withCode << "SITE9" << true << 1;
        QTest::newRow("no code, held default") << std::optional<QString>() << true << "HELD3" << QByteArray()
                                               << "HELD3" << true << 0;
        // A held default counts as known even when it is empty, so the site is not asked again.
        // That sets this row apart from the next one, which also ends with an empty field but
        // after one request.
        QTest::newRow("no code, held empty default") << std::optional<QString>() << true << "" << QByteArray() << ""
                                                     << true << 0;
        // An unreadable reply must still end in referralReady, with an empty field the player can
        // type in. Otherwise the wait in the test would run out.
        QTest::newRow("no code, fetch fails")
            << std::optional<QString>() << false << "" << QByteArray("not json") << "" << true << 1;
    }
    void referralFieldStart()
    {
        QFETCH(std::optional<QString>, code);
        QFETCH(bool, siteInfoHeld);
        QFETCH(QString, heldDefault);
        QFETCH(QByteArray, siteReply);
        QFETCH(QString, shown);
        QFETCH(bool, editable);
        QFETCH(int, siteRequests);
        if (siteInfoHeld) {
            SiteInfo info;
            info.referralDefaultCode = heldDefault;
            // The held information must be in place before the dialog opens, because the dialog
            // decides at its start whether to ask the site.
            AuthManager::instance().setSiteInfo(info);
        }
        if (!siteReply.isEmpty())
            app->site.answerOnce("/Site/info", test_support::Reply::json(siteReply));
        RegisterDialog* d = nullptr;
        {
            engine::Route* route = RegisterDialog::open(app->firstPage, code, RegisterDialog::kWidthFromHome);
            QVERIFY(route);
            d = route->content()->findChild<RegisterDialog*>();
        }
        QVERIFY(d);
        if (siteRequests > 0) {
            // The spy is attached after open() has returned, so it counts only a signal that comes
            // later, from the event loop.
            QSignalSpy ready(d, &RegisterDialog::referralReady);
            QVERIFY(ready.wait(5000));
        }
        QCOMPARE(d->field(F::Referral)->text(), shown);
        QCOMPARE(d->field(F::Referral)->isEnabled(), editable);
        QCOMPARE(app->site.requestsTo("/Site/info").size(), siteRequests);
        // An empty referral field stops the form.
        fill(d, "acc1", "", "pw", "pw", "1");
        d->submit();
        // The error is absent exactly when a code is shown: LINK7 gives no error on the field,
        // while an empty start gives one. The other fields are filled first, so the form is not
        // otherwise blank.
        QCOMPARE(d->errorOf(F::Referral).isEmpty(), !shown.isEmpty());
    }

    // Each row pairs the typed keys with the text that must remain, covering both the length limit
    // and the characters that are dropped.
    void fieldLimits_data()
    {
        QTest::addColumn<F>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("account stops at 12") << F::Account << "abcdefghijklm" << "abcdefghijkl";
        QTest::newRow("account drops symbols") << F::Account << "ab_c!d" << "abcd";
        QTest::newRow("password stops at 12") << F::Password << "Ab1~!@#$%^&*()" << "Ab1~!@#$%^&*";
        QTest::newRow("confirmation stops at 12") << F::Confirmation << "1234567890123" << "123456789012";
        QTest::newRow("password drops spaces and others") << F::Password << "a b.c-d" << "abcd";
        // Dropped characters do not use up the limit. The input has 16 digits plus a sign, a space
        // and a hyphen; the first 15 digits stay and only the final 4 is lost to the length.
        QTest::newRow("mobile takes 15 digits only") << F::Mobile << "+60 12-345678901234" << "601234567890123";
        QTest::newRow("nickname keeps CJK, _ and -") << F::Nickname << u"a_b-\u738b c!\u00e9"_qs << u"a_b-\u738bc"_qs;
        QTest::newRow("nickname takes 45") << F::Nickname << QString(50, 'n') << QString(45, 'n');
        QTest::newRow("referral code takes 16") << F::Referral << "ABCDEFGHIJKLMNOPQ" << "ABCDEFGHIJKLMNOP";
    }
    void fieldLimits()
    {
        QFETCH(F, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // No code is given because a link's code would disable the referral field, and one row
        // types into it.
        RegisterDialog* d = openDialog(std::nullopt);
        QVERIFY(d);
        QSignalSpy ready(d, &RegisterDialog::referralReady);
        // Typing starts only once the referral field has settled, so a late result of the fetch
        // cannot mix with the typed text. No answer is scripted for the fetch, and the signal must
        // come all the same.
        QVERIFY(ready.wait(5000));
        d->field(field)->setFocus();
        typeText(d->field(field), typed);
        QCOMPARE(d->field(field)->text(), kept);
    }

    // The hint shows what an empty nickname will become: the account is sent in its place, as the
    // success test below checks in the request.
    void nicknameHintFollowsTheAccount()
    {
        RegisterDialog* d = openDialog(QStringLiteral("R1"));
        QVERIFY(d);
        QCOMPARE(d->field(F::Nickname)->placeholderText(), i18n("nicknameRegHint"));
        d->field(F::Account)->setFocus();
        typeText(d->field(F::Account), "alice");
        QCOMPARE(d->field(F::Nickname)->placeholderText(), QStringLiteral("alice"));
    }

    // A hint longer than its box was cut short ("Up to 12 lett..."): every hint of the form is
    // shown whole, in each language, in the narrow form of a link and the wide one of the log-in.
    void hintsShownWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("width");
        for (const char* language : {"en", "zh_CN", "ms_MY", "vi"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 narrow").arg(QLatin1String(language))))
                << QString::fromLatin1(language) << RegisterDialog::kWidthFromHome;
            QTest::newRow(qPrintable(QStringLiteral("%1 wide").arg(QLatin1String(language))))
                << QString::fromLatin1(language) << RegisterDialog::kWidthFromLogin;
        }
    }
    void hintsShownWhole()
    {
        QFETCH(QString, language);
        QFETCH(qreal, width);
        Settings::instance().locale(language);
        // The language is set before the dialog opens, so the form is built and measured with that
        // language's hints.
        engine::Localization::instance().setLocale(language);
        engine::Route* route = RegisterDialog::open(app->firstPage.data(), QStringLiteral("R1"), width);
        QVERIFY(route);
        // Pending layout and resize events are handled first, since whether a hint fits depends on
        // the field's final width.
        QCoreApplication::processEvents();
        const auto fields = route->content()->findChildren<kit::FormField*>();
        QCOMPARE(fields.size(), int(F::FieldCount));
        int hints = 0;
        for (kit::FormField* field : fields) {
            const QString hint = field->edit()->placeholderText();
            // A placeholder is not drawn over text, so a filled field has no visible hint to
            // measure.
            if (hint.isEmpty() || !field->text().isEmpty())
                continue;
            ++hints;
            const kit::HintFit shown = field->hintShown();
            QVERIFY2(shown.whole && !shown.lines.isEmpty(), qPrintable(hint + " / " + shown.lines.join('|')));
        }
        // A field that lost its hint would be skipped silently by the loop; this count catches it.
        QCOMPARE(hints, int(F::FieldCount) - 1);  // the referral field holds the link's code
        // Localization is a shared instance that outlives the dialog, so the language is put back
        // for whatever runs next.
        engine::Localization::instance().setLocale(QStringLiteral("en"));
    }

    void mismatchedConfirmationSendsNothing()
    {
        RegisterDialog* d = openDialog(QStringLiteral("R1"));
        QVERIFY(d);
        // The two passwords differ only in their last character and both fit the 12-character
        // limit, so neither is cut to the same text. The referral code is already filled, which
        // leaves the mismatch as the reason to stop.
        fill(d, "newbie", "", "Pw~12", "Pw~13", "0123");
        d->submit();
        DialogBunnyGirl* box = topMessage(*app);
        QVERIFY(box);
        QCOMPARE(box->message(), i18n("passwordcheckControllerChek"));
        QVERIFY(app->site.requestsTo("/index/register").isEmpty());
    }

    void successShowsTheMessageBeforeTheHomePage()
    {
        app->site.answerOnce("/index/register", test_support::Reply::json(envelope(0, "Welcome aboard")));
        app->site.answerOnce("/Auth/Login", loginOk("tok-new"));
        RegisterDialog* d = readyDialog();
        QVERIFY(d);
        QCOMPARE(outcomeOf(d), std::optional(true));

        // Fault pinned: the home route was pushed at once over the message, which nobody saw.
        DialogBunnyGirl* box = topMessage(*app);
        QVERIFY(box);
        QCOMPARE(box->message(), QStringLiteral("Welcome aboard"));
        // From the bottom up: the home page, the sign-up form and the message. The form is still
        // open under the message, and no second home page has been pushed.
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>", "<modal>"}));
        QCOMPARE(AuthManager::instance().token(), QStringLiteral("tok-new"));
        QVERIFY(AuthManager::instance().user());
        // The token reaches the device's store asynchronously, after the session already holds it,
        // so this check retries while the one on AuthManager does not.
        QTRY_COMPARE(app->doubles.secureStore->values.value("token"), QStringLiteral("tok-new"));

        // What was sent: the account stands in for the empty nickname; the log-in uses the pair.
        const QList<test_support::Request> registers = app->site.requestsTo("/index/register");
        QCOMPARE(registers.size(), 1);
        const QJsonObject body = registers.first().json();
        QCOMPARE(body.value("account").toString(), QStringLiteral("newbie"));
        QCOMPARE(body.value("nickname").toString(), QStringLiteral("newbie"));
        QCOMPARE(body.value("password").toString(), QStringLiteral("Pw~1"));
        QCOMPARE(body.value("passwordChk").toString(), QStringLiteral("Pw~1"));
        QCOMPARE(body.value("code").toString(), QStringLiteral("R1"));
        QCOMPARE(body.value("mobile").toString(), QStringLiteral("0123456789"));
        const QList<test_support::Request> logins = app->site.requestsTo("/Auth/Login");
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins.first().json().value("password").toString(), QStringLiteral("Pw~1"));

        // OK: one home page is left, as after a log-in.
        QPointer<QWidget> oldHome = app->firstPage;
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QTRY_COMPARE(app->routeNames(), QStringList{"/"});
        // The route name alone cannot tell a new home page from the old one uncovered. The
        // QPointer turns null only when the old page is destroyed, which proves that it was
        // replaced.
        QTRY_VERIFY(!oldHome);
    }

    void failedLogInAfterSignUpKeepsTheForm()
    {
        // Opened from the log-in dialog, as the sign-up link does.
        engine::Route* loginRoute = LoginDialog::open(app->firstPage);
        QVERIFY(loginRoute);
        auto* login = loginRoute->content()->findChild<LoginDialog*>();
        QVERIFY(login);
        app->site.answerOnce("/index/register", test_support::Reply::json(envelope(0, "Welcome aboard")));
        app->site.answerOnce("/Auth/Login", refused("Account locked"));
        // Using the log-in dialog as context puts the form above it, so the stack is one route
        // deeper than in the other tests.
        RegisterDialog* d = readyDialog(login);
        QVERIFY(d);
        // The outcome is false although the site accepted the registration: without a session the
        // flow does not count as done.
        QCOMPARE(outcomeOf(d), std::optional(false));

        // Fault pinned: the flow closed whatever was on top (the sign-up dialog itself) and the
        // player lost the form without a session.
        DialogBunnyGirl* box = topMessage(*app);
        QVERIFY(box);
        QCOMPARE(box->message(), QStringLiteral("Account locked"));
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>", "<modal>", "<modal>"}));
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        // OK removes only the message. The log-in dialog and the form stay, and the next checks
        // confirm that it is the same dialog object with its text intact.
        QTRY_COMPARE(app->routeNames(), (QStringList{"/", "<modal>", "<modal>"}));
        QVERIFY(app->top()->findChild<RegisterDialog*>() == d);
        QCOMPARE(d->field(F::Account)->text(), QStringLiteral("newbie"));
        QVERIFY(!AuthManager::instance().token());
        QVERIFY(!app->doubles.secureStore->values.contains("token"));
    }

    // One row is a readable refusal, whose text is shown with an "Exception: " prefix; the other
    // is a status 500, for which the expected message is empty.
    void refusedSignUpKeepsTheForm_data()
    {
        QTest::addColumn<test_support::Reply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << test_support::Reply::json(envelope(3, "Account taken")) << "Exception: Account taken";
        QTest::newRow("server error") << test_support::Reply::json("down", 500) << "";
    }
    void refusedSignUpKeepsTheForm()
    {
        QFETCH(test_support::Reply, reply);
        QFETCH(QString, message);
        app->site.answerOnce("/index/register", reply);
        RegisterDialog* d = readyDialog();
        QVERIFY(d);
        QCOMPARE(outcomeOf(d), std::optional(false));
        QVERIFY2(saysOnTop(*app, message), qPrintable(messageOnTop(*app)));
        QCOMPARE(app->routeNames(), (QStringList{"/", "<modal>", "<modal>"}));
        // The log-in is sent only after an accepted registration, so a refused one must leave no
        // request for it.
        QVERIFY(app->site.requestsTo("/Auth/Login").isEmpty());
        QVERIFY(!AuthManager::instance().user());
    }
};


QTEST_MAIN(TstRegisterDialog)
#include "tst_register_dialog.moc"
