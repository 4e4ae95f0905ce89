// End to end against the real demo site (demo/server.py under /usr/bin/python3): log in, fetch
// the user, move money into a provider wallet and back, see a refused transfer fail, log out.

#include "networking/http_connect.h"
#include "support/app_fixture.h"
#include "support/await_task.h"
#include "support/demo_site.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "services/site_service.h"
#include "services/settings.h"
#include "util/used_exception.h"

#include <QCoroTask>
#include <QtTest>

class TstDemoSite : public QObject {
    Q_OBJECT

private:
    test_support::DemoSite site;
    HttpConnect& api() { return HttpConnect::instance(); }

private slots:
    void initTestCase()
    {
        test_support::freshProcess();
        if (!test_support::startForProgram(site, test_support::DemoSite::Port::any))
            return;
        api().setBaseUrl(QUrl(site.origin()));
    }

    void cleanupTestCase()
    {
        site.stop();
        test_support::endProcess();
    }

    void logInPlayAndLogOut()
    {
        AuthManager& auth = AuthManager::instance();
        const QString token = test_await::awaitTask(session_flow::logIn(QStringLiteral("demo"), QStringLiteral("demo1234"), {}));
        QVERIFY(!token.isEmpty());
        auth.setUser(User{});
        QVERIFY(auth.isLogin());

        const std::optional<UserInfo> user = test_await::awaitTask(api().info());
        QVERIFY(user);
        QCOMPARE(user->account, QStringLiteral("demo"));
        auth.setUser(User::info(*user));

        const double before = test_await::awaitTask(api().wallet());
        QVERIFY(before >= 100);
        const qint64 pg = 9;
        const double inGame = test_await::awaitTask(api().userBalance(pg));

        test_await::awaitTask(api().transferIn(pg, 100));
        QCOMPARE(test_await::awaitTask(api().wallet()), before - 100);
        QCOMPARE(test_await::awaitTask(api().userBalance(pg)), inGame + 100);

        test_await::awaitTask(api().transferOut(pg, 40.5));
        QCOMPARE(test_await::awaitTask(api().wallet()), before - 59.5);

        // More than the main wallet holds: the site refuses with HTTP 200 and a non-zero code.
        bool refused = false;
        try {
            test_await::awaitTask(api().transferIn(pg, before * 10));
        } catch (const PlainException& e) {
            refused = true;
            QVERIFY(e.message() && !e.message()->isEmpty());
        }
        QVERIFY(refused);
        QCOMPARE(test_await::awaitTask(api().wallet()), before - 59.5);

        const QList<PluginWallet> wallets = test_await::awaitTask(api().walletCollect());
        QVERIFY(!wallets.isEmpty());
        QCOMPARE(test_await::awaitTask(api().wallet()), before + inGame);

        const GameResponse launch = test_await::awaitTask(api().launchGame(Game::fromGameCatagory([] {
            GameCatagory platform;
            platform.id = 9;
            return platform;
        }())));
        QVERIFY(launch.gameUrl);
        QVERIFY2(QUrl(*launch.gameUrl).isValid() && !launch.gameUrl->isEmpty(), qPrintable(*launch.gameUrl));

        auth.logout();
        QVERIFY(!auth.isLogin());
        // The server forgot the session: the same old token is refused once the background
        // log-out request has reached it.
        const auto sessionRefused = [&] {
            try {
                auth.setToken(token);
                test_await::awaitTask(api().info());
                return false;
            } catch (const AuthFailedException&) {
                return true;
            }
        };
        QTRY_VERIFY(sessionRefused());
    }
};

QTEST_MAIN(TstDemoSite)
#include "tst_demo_site.moc"
