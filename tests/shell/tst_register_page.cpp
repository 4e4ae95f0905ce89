// The default layout's sign-up page against a scripted site: the order of its checks, what it
// sends (the account as nickname, a hidden mobile as ""), the referral code given or taken from
// the site, and the success and failure messages.

#include "dialog/model_dialog.h"
#include "kit/form_field.h"
#include "pages/register_page.h"
#include "shell_fixture.h"

#include <QLineEdit>

using namespace shell_tests;

// Drives the sign-up page as a player would: openPage puts it over the home route, fill types into
// its fields, submitted sends it and reports the outcome, and messageOnTop gives the dialog the
// outcome left. The fixture's scripted site answers /index/register and /Auth/Login and records
// the requests, so a test sets its answers before submitting and reads bodies or counts
// afterwards. init stores a site record with the default referral code SITE1, on which the tests
// that open the page without a code rely.
class TstRegisterPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // Gives the page only once its referral code is settled, and null when that takes more than
    // five seconds, so callers check the pointer first. std::nullopt leaves the code to the site,
    // while a string counts as given even when it is empty.
    RegisterPage* openPage(std::optional<QString> code)
    {
        // Home is opened first so that the page has a route beneath it. The cancel and success
        // tests expect the stack to fall back to "/" alone.
        app->nav->openNamed(QStringLiteral("/"));
        auto* page = new RegisterPage(std::move(code));
        // The spy is attached before the page is opened, so a lookup that ends soon after is still
        // caught. QSignalSpy::wait waits for a further signal, which is why referralReady is asked
        // first below; otherwise a finished lookup would cost the full timeout and return null.
        QSignalSpy looked(page, &RegisterPage::referralLookedUp);
        app->nav->openPage(page, QStringLiteral("register"));
        if (!page->referralReady() && !looked.wait(5000))
            return nullptr;
        return page;
    }

    static void fill(RegisterPage* page, const QString& account, const QString& nickname, const QString& password,
                     const QString& again, const QString& mobile)
    {
        // The page has no mobile field when the site hides it. Skipping a null field lets the same
        // fill call serve both forms.
        const auto put = [](kit::FormField* field, const QString& text) {
            if (!field)
                return;
            field->edit()->clear();
            typeText(field->edit(), text);
        };
        put(page->accountField(), account);
        put(page->nicknameField(), nickname);
        put(page->passwordField(), password);
        put(page->confirmField(), again);
        put(page->mobileField(), mobile);
    }

    // False means that the page reported a failure or that no report came within five seconds.
    // Tests that expect a failure therefore also check the dialog on top.
    static bool submitted(RegisterPage* page)
    {
        QSignalSpy done(page, &RegisterPage::submitted);
        page->submit();
        // The signal may already be in the spy when submit returns, for instance after a failed
        // check that needs no request. Waiting for another one would then time out.
        if (done.isEmpty() && !done.wait(5000))
            return false;
        return done.first().first().toBool();
    }

    ModelDialog* messageOnTop() const { return app->onTop<ModelDialog>(); }

private slots:
    void init()
    {
        app = shellApp();
        SiteInfo site;
        site.title = QStringLiteral("Site");
        site.referralDefaultCode = QStringLiteral("SITE1");
        AuthManager::instance().setSiteInfo(site);
    }
    void cleanupTestCase() { closeDatabases(); }
    void cleanup() { app.reset(); }

    // The first five rows each fill one more field than the row before, so the expected key always
    // names the first gap, and the mismatch once no gap is left.
    void checkOrder_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("mobileHidden");
        QTest::addColumn<QString>("key");
        QTest::newRow("nothing") << "" << "" << "" << "" << false << "accControllerChekNull";
        QTest::newRow("account only") << "a" << "" << "" << "" << false << "passwordControllerChekNull";
        QTest::newRow("no confirmation") << "a" << "p" << "" << "" << false << "passwordcheckControllerChekNull";
        // A mismatch is told only once every field is filled, the mobile too.
        QTest::newRow("no mobile, mismatch") << "a" << "p" << "q" << "" << false << "mobileControllerChekNull";
        QTest::newRow("mismatch") << "a" << "p" << "q" << "1" << false << "passwordcheckControllerChek";
        // A hidden mobile does not count as missing, so "p" against "q" goes straight on to the
        // mismatch.
        QTest::newRow("mobile hidden, mismatch") << "a" << "p" << "q" << "" << true << "passwordcheckControllerChek";
        QTest::newRow("all well") << "a" << "p" << "p" << "1" << false << "";
        QTest::newRow("mobile hidden") << "a" << "p" << "p" << "" << true << "";
    }
    void checkOrder()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, again);
        QFETCH(QString, mobile);
        QFETCH(bool, mobileHidden);
        QFETCH(QString, key);
        // The check is static and takes plain values, so its order is tested without a page. No
        // value means that everything passed; it becomes a null QString, which Qt treats as equal
        // to the empty key.
        const auto failing = RegisterPage::firstFailure({account, password, again, mobile, mobileHidden});
        QCOMPARE(failing ? QString::fromLatin1(*failing) : QString(), key);
    }

    void aFailedCheckSendsNothing()
    {
        RegisterPage* page = openPage(std::nullopt);
        QVERIFY(page);
        // Everything but the confirmation is in order, so the mismatch of "pw1" and "pw2" is the
        // one reason left to fail.
        fill(page, QStringLiteral("neo"), {}, QStringLiteral("pw1"), QStringLiteral("pw2"), QStringLiteral("0123"));
        QVERIFY(!submitted(page));
        QVERIFY(messageOnTop());
        QCOMPARE(messageOnTop()->title(), i18n("registerErrorTitle"));
        QCOMPARE(messageOnTop()->message(), i18n("passwordcheckControllerChek"));
        // submitted is also false when the site refuses, so the zero count is what shows that the
        // page stopped before sending.
        QCOMPARE(app->site.count("/index/register"), 0);
    }

    void whatIsSent_data()
    {
        QTest::addColumn<bool>("hideMobile");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("sentNickname");
        QTest::addColumn<QString>("sentMobile");
        QTest::newRow("empty nickname") << false << "" << "neo" << "0123";
        QTest::newRow("nickname given") << false << "Neo_1" << "Neo_1" << "0123";
        QTest::newRow("mobile hidden") << true << "" << "neo" << "";
    }
    void whatIsSent()
    {
        QFETCH(bool, hideMobile);
        QFETCH(QString, nickname);
        QFETCH(QString, sentNickname);
        QFETCH(QString, sentMobile);
        // Set before the page is opened, because the page decides on its mobile field when it is
        // built; the null check below depends on it.
        AuthManager::instance().app().hideMobile = hideMobile;
        app->site.answer("/index/register", ok(QJsonValue::Null));
        // A successful sign-up goes on to log in, so the second address needs an answer too.
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("NT")));
        RegisterPage* page = openPage(std::nullopt);
        QVERIFY(page);
        QCOMPARE(page->mobileField() == nullptr, hideMobile);
        // The mobile is passed in every row. With the field hidden it is not typed, and the body
        // must hold "" for it. The tilde in the password must arrive unchanged.
        fill(page, QStringLiteral("neo"), nickname, QStringLiteral("p~1"), QStringLiteral("p~1"), QStringLiteral("0123"));
        QVERIFY(submitted(page));
        const QJsonObject body = app->site.requestsTo("/index/register").first().json();
        QCOMPARE(body.value("nickname").toString(), sentNickname);
        QCOMPARE(body.value("mobile").toString(), sentMobile);
        QCOMPARE(body.value("code").toString(), QStringLiteral("SITE1"));
        QCOMPARE(body.value("password").toString(), QStringLiteral("p~1"));
    }

    void aGivenCodeFillsAndLocksTheField_data()
    {
        // The column holds an optional so that "no code" and "an empty code" stay two cases: the
        // first shows SITE1, the second an empty field.
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("locked");
        QTest::newRow("a code") << std::optional<QString>(QStringLiteral("R9")) << "R9" << true;
        QTest::newRow("an empty code: open, for the player to fill") << std::optional<QString>(QString()) << "" << false;
        QTest::newRow("none: the site's") << std::optional<QString>() << "SITE1" << false;
    }
    void aGivenCodeFillsAndLocksTheField()
    {
        QFETCH(std::optional<QString>, code);
        QFETCH(QString, shown);
        QFETCH(bool, locked);
        RegisterPage* page = openPage(code);
        QVERIFY(page);
        QCOMPARE(page->codeField()->text(), shown);
        QCOMPARE(!page->codeField()->edit()->isEnabled(), locked);
    }

    void aSuccessIsConfirmedAndGoesHome()
    {
        // The text in the site's envelope is what the dialog must show, so it differs from the
        // page's own texts.
        app->site.answer("/index/register", test_support::Reply::json(envelope(0, QStringLiteral("Welcome aboard"))));
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("NT")));
        RegisterPage* page = openPage(QStringLiteral("R1"));
        QVERIFY(page);
        fill(page, QStringLiteral("neo"), {}, QStringLiteral("pw1"), QStringLiteral("pw1"), QStringLiteral("0123"));
        QVERIFY(submitted(page));
        ModelDialog* done = messageOnTop();
        QVERIFY(done);
        QCOMPARE(done->title(), i18n("regSucessTitle"));
        QCOMPARE(done->message(), QStringLiteral("Welcome aboard"));
        QVERIFY(done->goHome());
        QVERIFY(AuthManager::instance().isLogin());
        // The token may reach the secure store after the dialog is up, so it is polled for,
        // whereas the login state must already hold.
        QTRY_COMPARE(app->doubles.secureStore->values.value("token"), QStringLiteral("NT"));
        // Sign-up remembers no account and password.
        QVERIFY(!app->doubles.secureStore->values.contains("acc"));
        // Accepting the message has to remove both the dialog and the sign-up page, leaving the
        // home route, and the login must outlast them.
        done->ok();
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(AuthManager::instance().isLogin());
    }

    void aRefusalIsShownAndTheFieldsStay()
    {
        app->site.answer("/index/register", refused(QStringLiteral("account taken")));
        RegisterPage* page = openPage(std::nullopt);
        QVERIFY(page);
        fill(page, QStringLiteral("neo"), {}, QStringLiteral("pw1"), QStringLiteral("pw1"), QStringLiteral("0123"));
        QVERIFY(!submitted(page));
        QVERIFY(messageOnTop());
        QCOMPARE(messageOnTop()->title(), i18n("registerErrorTitle"));
        QVERIFY(messageOnTop()->message().contains(QStringLiteral("account taken")));
        QCOMPARE(page->accountField()->text(), QStringLiteral("neo"));
        QVERIFY(!AuthManager::instance().isLogin());
        // A refused sign-up must stop there: no log-in is tried with the refused account.
        QCOMPARE(app->site.count("/Auth/Login"), 0);
    }

    void theNicknameHintFollowsTheAccount()
    {
        RegisterPage* page = openPage(std::nullopt);
        QVERIFY(page);
        QCOMPARE(page->nicknameField()->hintShown().lines.join(' '), i18n("nicknameRegHint"));
        // The hint then shows the nickname that would be sent if the field stayed empty, matching
        // the "empty nickname" row of whatIsSent.
        typeText(page->accountField()->edit(), QStringLiteral("neo"));
        QCOMPARE(page->nicknameField()->hintShown().lines.join(' '), QStringLiteral("neo"));
    }

    void cancelClosesThePage()
    {
        RegisterPage* page = openPage(std::nullopt);
        QVERIFY(page);
        page->cancelButton()->click();
        QTRY_COMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
    }
};

QTEST_MAIN(TstRegisterPage)
#include "tst_register_page.moc"
