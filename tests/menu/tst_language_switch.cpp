// The one language switch: what it saves, what the next request speaks, the restart at "/" for
// a language the translations know, and a running session's push channel kept across it.
#include "home/home_fixture.h"
#include "engine/localization.h"
#include "malaysia_app/widget/my_amount_card.h"
#include "services/language_switch.h"
#include "support/await_task.h"
#include "support/push_server.h"

#include <QtTest>

using namespace std::chrono_literals;

class TstLanguageSwitch : public QObject {
    Q_OBJECT

    QByteArray nextRequestLanguage(test_support::AppFixture& app)
    {
        test_await::awaitTask(HttpConnect::instance().hallList());
        return app.site.requests.last().header("accept-language");
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void cleanup() { engine::Localization::instance().setLocale(QStringLiteral("en")); }

    void buttonNamesTheSavedLanguage()
    {
        test_support::AppFixture app;
        QCOMPARE(language_switch::currentName(), QStringLiteral("English"));
        Settings::instance().locale(QStringLiteral("ms_MY"));
        QCOMPARE(language_switch::currentName(), QStringLiteral("Melayu"));
        Settings::instance().locale(QString());
        QCOMPARE(language_switch::currentName(), QStringLiteral("English"));
        Settings::instance().locale(QStringLiteral("xx"));
        QCOMPARE(language_switch::currentName(), QStringLiteral("xx"));
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("requestLanguage");
        QTest::addColumn<QString>("translations");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("Malay") << "ms_MY" << QByteArray("ms-my") << "ms_MY" << true;
        QTest::newRow("Chinese of China") << "zh_CN" << QByteArray("zh-cn") << "zh_CN" << true;
        QTest::newRow("the language already chosen") << "en" << QByteArray("en-us") << "en" << true;
        QTest::newRow("a code the translations do not know") << "xx" << QByteArray("en-us") << "en" << false;
    }
    void choosing()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, requestLanguage);
        QFETCH(QString, translations);
        QFETCH(bool, restarts);
        test_support::AppFixture app(test_support::AppFixture::Options{.window = true});
        // The settings and language dialogs over the home page.
        app.nav->openModal(new QWidget);
        app.nav->openModal(new QWidget);
        const QStringList before = app.routeNames();

        QCOMPARE(language_switch::choose(code, app.nav.get()), restarts);
        QCOMPARE(app.doubles.preferences->getString(QStringLiteral("locale_key")), std::optional<QString>(code));
        QCOMPARE(engine::Localization::instance().currentCode(), translations);
        // The restart waits until the tap has been handled.
        QCOMPARE(app.routeNames(), before);
        QCOMPARE(nextRequestLanguage(app), requestLanguage);
        if (restarts) {
            QTRY_COMPARE(app.routeNames(), QStringList{QStringLiteral("/")});
            QVERIFY(app.top() != app.firstPage);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(app.routeNames(), before);
        }
    }

    // Without a session nothing of the channel is left open (the log-in dialog's flags).
    void loggedOutClosesTheChannel()
    {
        test_support::AppFixture app;
        SocketIOConnect::instance().socket();
        language_switch::choose(QStringLiteral("vi"));
        QVERIFY(!SocketIOConnect::instance().hasSocket());
    }

    // Fault: the switch closed the push channel of a running session, and the home page that
    // went with the restart could take the new page's channel with it; the balance then stopped.
    void aRunningSessionKeepsItsChannelAndBalance()
    {
        home_test::Fixture f;
        PushServer push;
        // The keep-alive and the connect time-out are not what this test is about: at their
        // short defaults a machine busy enough to stall the process for half a second drops
        // the channel by itself, and the test would read that as the switch's doing.
        QVERIFY(push.start(PushServer::Timing{.pingInterval = 25, .pingTimeout = 20}));
        QVERIFY(push.command("token tok-alice alice"));
        SocketIOConnect& channel = SocketIOConnect::instance();
        channel.setOrigin(push.origin());
        channel.setConnectTimeout(60s);
        f.storeToken(QStringLiteral("tok-alice"));
        f.logIn(QStringLiteral("tok-alice"));
        QPointer<MalaysiaHomePage> old = f.open();
        QVERIFY(old && old->amountCard());
        QVERIFY(push.waitFor(QStringLiteral("connect alice tok-alice")));
        // The site counts the channel joined before its answer reaches the client.
        QTRY_VERIFY_WITH_TIMEOUT(channel.isConnected(), 30000);
        f.nav->openModal(new QWidget);  // the language dialog

        QVERIFY(language_switch::choose(QStringLiteral("ms_MY"), f.nav.get()));
        QTRY_VERIFY(!old);
        QCOMPARE(f.nav->routeNames(), QStringList{QStringLiteral("/")});
        MalaysiaHomePage* fresh = f.topPage();
        QVERIFY(fresh && fresh->amountCard());
        QVERIFY(channel.isConnected());
        QVERIFY(AuthManager::instance().isLogin());

        QVERIFY(push.command(R"(emit alice balance "77.5")"));
        QTRY_COMPARE_WITH_TIMEOUT(fresh->amountCard()->balanceText(), QStringLiteral("77.5"), 5000);
        QCOMPARE(push.count(QStringLiteral("disconnect alice")), 0);
        QCOMPARE(push.count(QStringLiteral("connect alice tok-alice")), 1);
    }
};

QTEST_MAIN(TstLanguageSwitch)
#include "tst_language_switch.moc"
