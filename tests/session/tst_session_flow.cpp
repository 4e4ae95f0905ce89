// The session flow every layout calls: what a log-in and a sign-up leave in the session and on
// the device, that the session's token is what later requests and the push channel carry, what a
// restore makes of each answer of the site and of the device's store, and the log-out.

#include "engine/localization.h"
#include "kit/layout_kit.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "networking/http_connect.h"
#include "networking/socket_io_connect.h"
#include "services/app_preference.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "services/settings.h"
#include "session_fixture.h"
#include "support/app_fixture.h"
#include "support/await_task.h"
#include "support/message_log.h"
#include "support/push_server.h"
#include "util/used_exception.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace test_support;
using session_tests::loginOk;
using Op = test_doubles::FakeSecureStore::Call::Op;
using SecureMap = QMap<QString, QString>;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(session_flow::Keep)
Q_DECLARE_METATYPE(session_flow::Restore)
Q_DECLARE_METATYPE(session_flow::Refresh)
Q_DECLARE_METATYPE(test_support::Reply)

namespace {

Reply userReply(const QString& account)
{
    return Reply::envelope(QJsonObject{{"account", account}, {"withdrawal_flag", "0"}, {"role", QJsonObject{{"type", "member"}}}});
}

AuthManager& auth() { return AuthManager::instance(); }

}  // namespace

class TstSessionFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    SecureMap stored() const { return app->doubles.secureStore->values; }
    QStringList tokenWrites() const
    {
        QStringList out;
        for (const auto& call : app->doubles.secureStore->calls)
            if (call.op == Op::Write && call.key == QLatin1String("token"))
                out.append(call.value);
        return out;
    }

private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void logInStoresTheTokenOnceAndEverythingAfterCarriesIt()
    {
        PushServer push;
        QVERIFY(push.start());
        QVERIFY(push.command("token tok-1 alice"));
        app->site.answer("/Auth/Login", loginOk("tok-1"));

        QCOMPARE(awaitLogIn("alice", "pw", {.rememberPair = false, .keepSession = true}), QStringLiteral("tok-1"));
        QCOMPARE(auth().token(), std::optional<QString>("tok-1"));
        QVERIFY(auth().isLogin());
        QTRY_COMPARE(tokenWrites(), QStringList{"tok-1"});

        test_await::awaitTask(HttpConnect::instance().hallList());
        QCOMPARE(app->site.requests.last().token(), QByteArray("tok-1"));

        SocketIOConnect::instance().setOrigin(push.origin());
        SocketIOConnect::instance().connect();
        QVERIFY(push.waitFor(QStringLiteral("connect alice tok-1")));
        QCOMPARE(tokenWrites().size(), 1);
    }

    // What each layout's log-in leaves on a device that kept an earlier session and pair.
    void logInKeeps_data()
    {
        QTest::addColumn<session_flow::Keep>("keep");
        QTest::addColumn<SecureMap>("after");
        QTest::newRow("Malaysia, box ticked") << session_flow::Keep{.rememberPair = true, .keepSession = true}
                                              << SecureMap{{"token", "NEW"}, {"acc", "demo"}, {"pwd", "pw2"}};
        QTest::newRow("Malaysia, box unticked: the earlier pair stays")
            << session_flow::Keep{.rememberPair = false, .keepSession = true}
            << SecureMap{{"token", "NEW"}, {"acc", "old"}, {"pwd", "oldpw"}};
        QTest::newRow("keep-me off: pair remembered, kept token deleted")
            << session_flow::Keep{.rememberPair = true, .keepSession = false}
            << SecureMap{{"acc", "demo"}, {"pwd", "pw2"}};
    }
    void logInKeeps()
    {
        QFETCH(session_flow::Keep, keep);
        QFETCH(SecureMap, after);
        app->doubles.secureStore->values = {{"token", "OLD"}, {"acc", "old"}, {"pwd", "oldpw"}};
        app->site.answer("/Auth/Login", loginOk("NEW"));
        awaitLogIn("demo", "pw2", keep);
        QTRY_COMPARE(stored(), after);
        // The session holds, whatever is kept on the device.
        QCOMPARE(auth().token(), std::optional<QString>("NEW"));
        QVERIFY(auth().user());
    }

    void refusedLogInLeavesNoSessionAndWritesNothing()
    {
        app->doubles.secureStore->values = {{"acc", "old"}, {"pwd", "oldpw"}};
        app->site.answer("/Auth/Login", Reply::envelope(QJsonValue(), 3, QStringLiteral("Wrong password")));
        auth().setUser(User{});
        QString refusal;
        try {
            awaitLogIn("demo", "bad", {.rememberPair = true, .keepSession = true});
        } catch (const LoginFailedException& e) {
            refusal = e.message().value_or(QString());
        }
        QCOMPARE(refusal, QStringLiteral("Wrong password"));
        QVERIFY(!auth().user());
        QVERIFY(!auth().token());
        QCOMPARE(app->doubles.secureStore->count(Op::Write), 0);
        QCOMPARE(stored(), (SecureMap{{"acc", "old"}, {"pwd", "oldpw"}}));
    }

    // A log-in that waits for its user: an answer without one still completes it, a reply that
    // cannot be read is a failure that ends the half-made session and keeps nothing.
    void logInAwaitingTheUser_data()
    {
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<bool>("completes");
        QTest::newRow("the user") << userReply("alice") << true;
        QTest::newRow("an answer without a user") << Reply::envelope(QJsonValue()) << true;
        QTest::newRow("maintenance page with status 200")
            << Reply::text("text/html", "<!DOCTYPE html><p>maintenance</p>", 200) << false;
    }
    void logInAwaitingTheUser()
    {
        QFETCH(Reply, answer);
        QFETCH(bool, completes);
        app->site.answer("/Auth/Login", loginOk("tok-1"));
        app->site.answer("/Me/View", answer);
        bool failed = false;
        try {
            test_await::awaitTask(session_flow::logIn(
                "alice", "pw", {.rememberPair = true, .keepSession = true, .awaitUser = true}));
        } catch (const AppException&) {
            failed = true;
        }
        QCOMPARE(failed, !completes);
        QCOMPARE(auth().isLogin(), completes);
        QCOMPARE(app->site.requestsTo("/Me/View").first().token(), QByteArray("tok-1"));
        if (completes) {
            QTRY_COMPARE(stored(), (SecureMap{{"token", "tok-1"}, {"acc", "alice"}, {"pwd", "pw"}}));
        } else {
            QVERIFY(!auth().token());
            QTRY_COMPARE(app->site.count("/Auth/logout"), 1);
            QCOMPARE(app->doubles.secureStore->count(Op::Write), 0);
        }
    }

    // A session held when a log-in answers: a restore that finished while the form was open.
    // Fault: a refused log-in took the user away and left the token, so the bar still showed the
    // wallet while the client counted the player logged out; a log-in whose user could not be
    // read kept the earlier player's user beside the new token.
    void aSessionHeldWhenALogInAnswers_data()
    {
        QTest::addColumn<bool>("awaitUser");
        QTest::addColumn<Reply>("login");
        QTest::addColumn<bool>("earlierStays");
        const Reply refused = Reply::envelope(QJsonValue(), 3, QStringLiteral("Wrong password"));
        QTest::newRow("refused") << false << refused << true;
        QTest::newRow("refused, the form waits for the user") << true << refused << true;
        QTest::newRow("accepted, its user unreadable") << true << loginOk("tok-B") << false;
    }
    void aSessionHeldWhenALogInAnswers()
    {
        QFETCH(bool, awaitUser);
        QFETCH(Reply, login);
        QFETCH(bool, earlierStays);
        app->site.answer("/Auth/Login", login);
        app->site.answer("/Me/View", Reply::text("text/html", "<!DOCTYPE html><p>maintenance</p>", 200));
        test_support::logIn(QStringLiteral("tok-A"), QStringLiteral("alice"));
        try {
            test_await::awaitTask(session_flow::logIn(
                "bob", "pw", {.rememberPair = true, .keepSession = true, .awaitUser = awaitUser}));
            QFAIL("the log-in should have failed");
        } catch (const AppException&) {
        }
        if (earlierStays) {
            QVERIFY(auth().isLogin());
            QCOMPARE(auth().token(), std::optional<QString>("tok-A"));
            QCOMPARE(auth().user()->account, QStringLiteral("alice"));
        } else {
            QVERIFY(!auth().token());
            QVERIFY(!auth().user());
        }
    }

    // Fault: the user or the picture code asked for before a log-out (or before another player's
    // log-in) came back into the session afterwards: the logged-out client held a user and had
    // its money screens raised to the earlier player's, and a new player was shown the earlier
    // one's account and picture.
    void answersAskedForByAnEndedSessionAreDropped_data()
    {
        QTest::addColumn<bool>("avatar");
        QTest::addColumn<bool>("anotherLogIn");
        QTest::newRow("user, logged out") << false << false;
        QTest::newRow("user, another player logged in") << false << true;
        QTest::newRow("picture, logged out") << true << false;
        QTest::newRow("picture, another player logged in") << true << true;
    }
    void answersAskedForByAnEndedSessionAreDropped()
    {
        QFETCH(bool, avatar);
        QFETCH(bool, anotherLogIn);
        const QByteArray path = avatar ? "/Me/getPhoto" : "/Me/View";
        const auto ask = [avatar] { return avatar ? session_flow::refreshAvatar() : session_flow::refreshUser(); };
        app->site.answer("/Me/View", Reply::envelope(QJsonObject{{"account", "alice"},
                                                                 {"withdrawal_flag", "0"},
                                                                 {"online_deposit_withdrawal", 1},
                                                                 {"role", QJsonObject{{"type", "member"}}}}));
        app->site.answer("/Me/getPhoto", Reply::envelope(QJsonObject{{"code", "M-07"}}));
        app->site.hold(path);
        test_support::logIn(QStringLiteral("tok-A"), QStringLiteral("alice"));
        auth().app().siteVersion = SiteVersion::version1;
        QCoro::Task<session_flow::Refresh> asking = ask();
        QTRY_COMPARE(app->site.count(path), 1);
        session_flow::logOut();
        if (anotherLogIn)
            test_support::logIn(QStringLiteral("tok-B"), QStringLiteral("bob"));
        app->site.release(path);
        QCOMPARE(test_await::awaitTask(std::move(asking)), session_flow::Refresh::Superseded);
        if (anotherLogIn)
            QCOMPARE(auth().user()->account, QStringLiteral("bob"));
        else
            QVERIFY(!auth().user());
        QCOMPARE(auth().avatarCode(), std::optional<QString>());
        QCOMPARE(auth().app().siteVersion, SiteVersion::version1);

        // The same question answered within its session is taken.
        test_support::logIn(QStringLiteral("tok-C"), QStringLiteral("carol"));
        QCOMPARE(test_await::awaitTask(ask()), session_flow::Refresh::Taken);
        if (avatar) {
            QCOMPARE(auth().avatarCode(), std::optional<QString>("M-07"));
        } else {
            QCOMPARE(auth().user()->account, QStringLiteral("alice"));
            QCOMPARE(auth().app().siteVersion, SiteVersion::version2);
        }
    }

    // Fault: a picture change the site took after a log-out went into the ended session, where the
    // next player to log in was shown it.
    void aPictureChangeTakenAfterALogOutStaysOutOfTheSession()
    {
        app->site.answer("/Me/setPhoto", Reply::envelope(QJsonValue()));
        app->site.hold("/Me/setPhoto");
        test_support::logIn(QStringLiteral("tok-A"), QStringLiteral("alice"));
        QCoro::Task<bool> sending = session_flow::changeAvatar(QStringLiteral("M-07"));
        QTRY_COMPARE(app->site.count("/Me/setPhoto"), 1);
        session_flow::logOut();
        test_support::logIn(QStringLiteral("tok-B"), QStringLiteral("bob"));
        app->site.release("/Me/setPhoto");
        QVERIFY(test_await::awaitTask(std::move(sending)));
        QCOMPARE(auth().avatarCode(), std::optional<QString>());

        QVERIFY(test_await::awaitTask(session_flow::changeAvatar(QStringLiteral("M-08"))));
        QCOMPARE(auth().avatarCode(), std::optional<QString>("M-08"));
    }

    // Fault: after a sign-up the session held an empty user, and a screen that stayed where it
    // was (the template-5 wallet card) greeted "Hi" and nobody. The user is fetched; when that
    // fails, the player is still signed up and logged in.
    void signUpRegistersThenLogsInAndKeepsOnlyTheToken_data()
    {
        QTest::addColumn<Reply>("user");
        QTest::addColumn<QString>("nickname");
        QTest::newRow("the new player") << Reply::envelope(QJsonObject{{"account", "newbie"},
                                                                    {"nickname", "Newbie N"},
                                                                    {"withdrawal_flag", "0"},
                                                                    {"role", QJsonObject{{"type", "member"}}}})
                                        << "Newbie N";
        QTest::newRow("the user fetch fails") << Reply::envelope(QJsonValue(), 1, "busy", 500) << "";
    }
    void signUpRegistersThenLogsInAndKeepsOnlyTheToken()
    {
        QFETCH(Reply, user);
        QFETCH(QString, nickname);
        app->doubles.secureStore->values = {{"acc", "old"}, {"pwd", "oldpw"}};
        app->site.answer("/index/register", Reply::envelope(QJsonValue(), 0, QStringLiteral("Welcome")));
        app->site.answer("/Auth/Login", loginOk("tok-new"));
        app->site.answer("/Me/View", user);
        const QString message =
            test_await::awaitTask(session_flow::signUp({"newbie", "", "Pw~1", "Pw~1", "R1", "60123"}));
        QCOMPARE(message, QStringLiteral("Welcome"));
        QCOMPARE(app->site.paths(), (QStringList{"/index/register", "/Auth/Login", "/Me/View"}));
        QVERIFY(auth().user());
        QCOMPARE(auth().user()->siteNickname(), nickname);
        // An empty nickname is the account.
        QCOMPARE(app->site.requests.first().json().value("nickname").toString(), QStringLiteral("newbie"));
        QCOMPARE(auth().token(), std::optional<QString>("tok-new"));
        QVERIFY(auth().isLogin());
        QTRY_COMPARE(stored(), (SecureMap{{"token", "tok-new"}, {"acc", "old"}, {"pwd", "oldpw"}}));
    }

    void signUpRefusedSendsNoLogIn()
    {
        app->site.answer("/index/register", Reply::envelope(QJsonValue(), 1, QStringLiteral("Account taken")));
        QString failure;
        try {
            test_await::awaitTask(session_flow::signUp({"taken", "", "pw", "pw", "", "1"}));
        } catch (const PlainException& e) {
            failure = e.message().value_or(QString());
        }
        QCOMPARE(failure, QStringLiteral("Account taken"));
        QCOMPARE(app->site.count("/Auth/Login"), 0);
        QVERIFY(!auth().token());
    }

    void restore_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<Reply>("answer");
        QTest::addColumn<session_flow::Restore>("outcome");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("tokenStays");
        using R = session_flow::Restore;
        const Reply none = Reply::envelope(QJsonValue());
        QTest::newRow("the user") << true << false << userReply("alice") << R::Restored << true << true;
        QTest::newRow("nothing kept") << false << false << userReply("alice") << R::NothingKept << false << false;
        QTest::newRow("store locked: nothing deleted") << true << true << userReply("alice") << R::StoreFailed << false << true;
        QTest::newRow("refused with 401") << true << false << Reply::envelope(QJsonValue(), 1, "expired", 401)
                                          << R::Refused << false << false;
        QTest::newRow("an answer without a user") << true << false << none << R::Refused << false << false;
        // Fault: a restore that timed out deleted the kept session; the player had to log in
        // again although the site never refused the token.
        QTest::newRow("time-out keeps the token") << true << false << Reply::stalled() << R::Unreachable << false
                                                  << true;
        QTest::newRow("server error keeps the token")
            << true << false << Reply::text("text/html", "<!DOCTYPE html><p>down</p>", 502) << R::Unreachable << false
            << true;
        // Fault: a reply the client could not read (a maintenance page served with status 200)
        // counted as "no user": the player was logged out and the kept token deleted.
        QTest::newRow("maintenance page with status 200 keeps the token")
            << true << false << Reply::text("text/html", "<!DOCTYPE html><p>maintenance</p>", 200) << R::Unreachable
            << false << true;
        QTest::newRow("cut-off reply keeps the token")
            << true << false << Reply::json("{\"code\":0,\"data\":{\"acc") << R::Unreachable << false << true;
        QTest::newRow("empty reply keeps the token") << true << false << Reply::json("") << R::Unreachable << false
                                                     << true;
        QTest::newRow("an envelope refusing with status 200")
            << true << false << Reply::envelope(QJsonValue(), 1, "please log in") << R::Refused << false << false;
    }
    void restore()
    {
        QFETCH(bool, kept);
        QFETCH(bool, storeFails);
        QFETCH(Reply, answer);
        QFETCH(session_flow::Restore, outcome);
        QFETCH(bool, loggedIn);
        QFETCH(bool, tokenStays);
        if (kept)
            app->storeToken(QStringLiteral("KEPT"));
        app->doubles.secureStore->failReads = storeFails;
        app->site.answer("/Me/View", answer);
        if (answer.delivery == Reply::Delivery::Stall)
            app->timeOutSoon();

        QCOMPARE(test_await::awaitTask(session_flow::restore()), outcome);
        QCOMPARE(auth().isLogin(), loggedIn);
        if (loggedIn)
            QCOMPARE(auth().user()->account, QStringLiteral("alice"));
        // The question went out with the kept token.
        if (kept && !storeFails)
            QCOMPARE(app->site.requestsTo("/Me/View").first().token(), QByteArray("KEPT"));
        else
            QCOMPARE(app->site.count("/Me/View"), 0);
        QTRY_COMPARE(app->tokenStored(), tokenStays);
        QCOMPARE(app->doubles.secureStore->count(Op::Remove) > 0, kept && !tokenStays);
        // Fault: after a restore that got no answer the player was shown logged out, yet every
        // later request carried the kept token until the next log-in.
        if (!loggedIn) {
            QVERIFY(!auth().token());
            app->timeOutLate();
            test_await::awaitTask(HttpConnect::instance().hallList());
            QCOMPARE(app->site.requestsTo("/Game/hallList").last().token(), QByteArray());
        }
    }

    // Fault: when the device could not keep the session, the player learnt it only at the next
    // start, by being logged out.
    void sessionThatCannotBeKeptIsToldOnce()
    {
        // The layout's message box: the Malaysia one here, whatever layout the build runs.
        AuthManager::instance().app().appVersion = AppVersion::my;
        kit::resetLayoutKitForTesting();
        app->openWindow();
        app->doubles.secureStore->failWrites = true;
        app->site.answer("/Auth/Login", loginOk("tok-1"));
        awaitLogIn("alice", "pw", {.rememberPair = false, .keepSession = true});
        QVERIFY(auth().isLogin());  // the session of this run stands
        QTRY_VERIFY(app->onTop<DialogBunnyGirl>());
        auto* box = app->onTop<DialogBunnyGirl>();
        QCOMPARE(box->message(), i18n("sessionNotKeptWarning"));
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!app->onTop<DialogBunnyGirl>());

        awaitLogIn("alice", "pw", {.rememberPair = false, .keepSession = true});
        QCoreApplication::processEvents();
        QVERIFY(!app->onTop<DialogBunnyGirl>());
        QCOMPARE(tokenWrites().size(), 2);
    }

    // When the device refuses to keep the session, the log says so without the secrets it could
    // not keep.
    void aStoreThatCannotKeepTheSessionLogsNoSecret()
    {
        app->doubles.secureStore->failWrites = true;
        MessageLog log;
        QVERIFY(!test_await::awaitTask(Settings::instance().addToken(QStringLiteral("secret-token-9"))));
        QVERIFY(!test_await::awaitTask(Settings::instance().addMemberInfo(QStringLiteral("alice"), QStringLiteral("secret-pw-9"))));
        QVERIFY(log.contains(QStringLiteral("the session token could not be stored")));
        QVERIFY(log.contains(QStringLiteral("the remembered account could not be stored")));
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(QLatin1String("secret-token-9")) && !line.contains(QLatin1String("secret-pw-9")),
                     qPrintable(line));

        // The password alone refused: its line names what failed, not the password.
        app->doubles.secureStore->failWrites = false;
        app->doubles.secureStore->failingWriteKeys = {QString(secure_keys::password)};
        MessageLog second;
        QVERIFY(!test_await::awaitTask(Settings::instance().addMemberInfo(QStringLiteral("alice"), QStringLiteral("secret-pw-9"))));
        QVERIFY(second.contains(QStringLiteral("the remembered password could not be stored")));
        for (const QString& line : second.lines())
            QVERIFY2(!line.contains(QLatin1String("secret-pw-9")), qPrintable(line));
    }

    void logOutTwiceEndsOnce()
    {
        logIn(QStringLiteral("tok"));
        app->storeToken(QStringLiteral("tok"));
        session_flow::logOut();
        session_flow::logOut();
        QVERIFY(!auth().isLogin());
        QTRY_VERIFY(!app->tokenStored());
        QTRY_COMPARE(app->site.count("/Auth/logout"), 1);
        test_await::awaitTask(HttpConnect::instance().hallList());
        QCOMPARE(app->site.count("/Auth/logout"), 1);
    }

private:
    QString awaitLogIn(const char* account, const char* password, session_flow::Keep keep)
    {
        return test_await::awaitTask(
            session_flow::logIn(QString::fromLatin1(account), QString::fromLatin1(password), keep));
    }
};

QTEST_MAIN(TstSessionFlow)
#include "tst_session_flow.moc"
