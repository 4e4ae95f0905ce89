// The update prompt's text and its button: the store address opened outside the app only when
// it is a web address or a store address the device can open, never a file or a script.
#include "engine/localization.h"
#include "flows/update_prompt.h"
#include "support/app_fixture.h"
#include "support/await_task.h"

#include <QtTest>

using test_support::Reply;

// The tests run against a fixture whose site gives scripted answers and whose URL launcher records
// launches instead of making them. The choice of address is checked first on its own, from an
// AppDlUrls value to an optional URL, and then through the whole button path: request, answer,
// launch.
class TstUpdatePrompt : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    // QtTest runs this before each data row too, so a launcher answer set by one row is gone in
    // the next, and the launch and request counts below start from zero.
    void init() { app = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { app.reset(); }

    // The expected text goes through the same i18n lookup, so the test does not depend on the
    // language; it pins the ": " and the version after it.
    void textNamesTheVersion() { QCOMPARE(kit::update_prompt::text(QStringLiteral("2.1.0")), i18n("hasNewVersion") + ": 2.1.0"); }

    void storeAddress_data()
    {
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<bool>("deviceOpensApps");
        QTest::addColumn<QString>("opened");  // empty: none
        QTest::newRow("a store page") << std::optional<QString>("https://apps.example.com/app/id1") << false
                                      << "https://apps.example.com/app/id1";
        QTest::newRow("blanks around") << std::optional<QString>(" https://x.example/a ") << false
                                       << "https://x.example/a";
        QTest::newRow("an install address the device opens")
            << std::optional<QString>("itms-services://?action=download-manifest") << true
            << "itms-services://?action=download-manifest";
        // Same address as the row above with the device's answer changed, so the two rows together
        // show that the answer decides.
        QTest::newRow("an install address the device cannot open")
            << std::optional<QString>("itms-services://?action=download-manifest") << false << "";
        // From here on the device claims to open everything, so a refusal must come from the
        // address itself.
        QTest::newRow("a file") << std::optional<QString>("file:///etc/passwd") << true << "";
        QTest::newRow("a script") << std::optional<QString>("javascript:alert(1)") << true << "";
        QTest::newRow("text without a scheme") << std::optional<QString>("apps.example.com") << true << "";
        QTest::newRow("empty") << std::optional<QString>("") << true << "";
        QTest::newRow("absent") << std::optional<QString>() << true << "";
    }
    void storeAddress()
    {
        QFETCH(std::optional<QString>, address);
        QFETCH(bool, deviceOpensApps);
        QFETCH(QString, opened);
        if (deviceOpensApps)
            app->doubles.urlLauncher->canLaunchAnswer = [](const QUrl&) { return true; };
        AppDlUrls urls;
        urls.iosAppUrl = address;
        const std::optional<QUrl> store = kit::update_prompt::storeAddress(urls);
        // No address becomes a null QString, which compares equal to the empty text of the
        // refusing rows.
        QCOMPARE(store ? store->toString() : QString(), opened);
    }

    void theButtonOpensTheStoreOutside_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("opened");
        QTest::newRow("an iOS address") << Reply::json("{\"code\":0,\"data\":{\"ios_app_url\":\"https://s.example/a\"}}")
                                        << true;
        // The answer is a success and does hold an address, but only the Android one, which must
        // not be opened in place of the iOS one.
        QTest::newRow("no iOS address") << Reply::json("{\"code\":0,\"data\":{\"android_app_url\":\"https://s.example/b\"}}")
                                        << false;
        QTest::newRow("a refusal") << Reply::json(R"({"code":1,"message":"no"})") << false;
        QTest::newRow("a failed request") << Reply::text("text/html", "<h1>down</h1>", 502) << false;
    }
    void theButtonOpensTheStoreOutside()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, opened);
        app->site.answer("/Site/downloadApp", reply);
        QCOMPARE(test_await::awaitTask(kit::update_prompt::openStore()), opened);
        QCOMPARE(app->doubles.urlLauncher->launches.size(), opened ? 1 : 0);
        // A failed QCOMPARE leaves the function, so first() is reached only when exactly one
        // launch was recorded.
        if (opened) {
            QCOMPARE(app->doubles.urlLauncher->launches.first().url, QUrl("https://s.example/a"));
            QCOMPARE(app->doubles.urlLauncher->launches.first().mode, platform::LaunchMode::ExternalApplication);
        }
        // Every tap asks again.
        test_await::awaitTask(kit::update_prompt::openStore());
        // One request from the call above and one from this one, whether the first succeeded or
        // not.
        QCOMPARE(app->site.count("/Site/downloadApp"), 2);
    }
};

QTEST_MAIN(TstUpdatePrompt)
#include "tst_update_prompt.moc"
