// Which server-given addresses the client opens: web addresses always, a provider app's scheme
// only where the screen allows it and the device can open it, and never script, inline data,
// local files or text without a scheme, whatever the letter case or blanks around them. The
// device double claims it can open the hostile schemes too, so only the policy stands between.
#include "support/app_fixture.h"
#include "util/url_policy.h"

#include <QtTest>

class TstUrlPolicy : public QObject {
    Q_OBJECT
private:
    test_doubles::Doubles doubles_;

private slots:
    void init()
    {
        doubles_ = test_doubles::installAll();
        doubles_.urlLauncher->launchableSchemes = {
            QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mega888"),
            QStringLiteral("javascript"), QStringLiteral("file"), QStringLiteral("data"),
            QStringLiteral("intent"), QStringLiteral("vbscript"), QStringLiteral("about")};
    }
    void cleanupTestCase() { test_support::shutDown(); }

    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");   // url_policy::isWebAddress and mayOpen(WebOnly)
        QTest::addColumn<bool>("app");   // mayOpen(WebAndApps)
        QTest::addColumn<bool>("link");  // the contact list's isLink
        QTest::newRow("https") << "https://x" << true << true << true;
        QTest::newRow("http with a path and query") << "http://pay.example/1?a=b" << true << true << true;
        QTest::newRow("scheme in capitals") << "HTTP://x" << true << true << false;
        QTest::newRow("mixed-case scheme") << "hTTpS://x/y" << true << true << false;
        QTest::newRow("blanks around it") << "  https://pay.x/1 \n" << true << true << false;
        QTest::newRow("no scheme") << "www.x" << false << false << false;
        QTest::newRow("scheme-relative") << "//x/y" << false << false << false;
        QTest::newRow("no host") << "https://" << false << false << false;
        QTest::newRow("host missing after the colon") << "https:x" << false << false << false;
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("blanks only") << "   " << false << false << false;
        QTest::newRow("script") << "javascript:alert(1)" << false << false << false;
        QTest::newRow("script in mixed case") << "JaVaScRiPt:alert(1)" << false << false << false;
        QTest::newRow("script after blanks") << "\t javascript:alert(1)" << false << false << false;
        QTest::newRow("script split by a tab") << "java\tscript:alert(1)" << false << false << false;
        QTest::newRow("script dressed as a web address") << "javascript://x.com/%0Aalert(1)" << false << false << false;
        QTest::newRow("vbscript") << "vbscript:msgbox(1)" << false << false << false;
        QTest::newRow("inline page") << "data:text/html,<script>alert(1)</script>" << false << false << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false << false << false;
        QTest::newRow("local file in capitals") << "FILE:///etc/passwd" << false << false << false;
        QTest::newRow("browser page") << "about:blank" << false << false << false;
        QTest::newRow("android intent") << "intent://x#Intent;end" << false << false << false;
        QTest::newRow("provider app the device opens") << "mega888://open?id=1" << false << true << false;
        QTest::newRow("provider app in capitals") << "MEGA888://open" << false << true << false;
        QTest::newRow("provider app the device lacks") << "kiss918://open" << false << false << false;
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, web);
        QFETCH(bool, app);
        QFETCH(bool, link);
        const QUrl url = url_policy::fromServer(address);
        QCOMPARE(url_policy::isWebAddress(url), web);
        QCOMPARE(url_policy::mayOpen(url, url_policy::Schemes::WebOnly), web);
        QCOMPARE(url_policy::mayOpen(url, url_policy::Schemes::WebAndApps), app);
        QCOMPARE(url_policy::isLink(address), link);

        // Opening asks the device only for what the policy lets through.
        QCOMPARE(url_policy::open(address, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebAndApps), app);
        QCOMPARE(doubles_.urlLauncher->launches.size(), app ? 1 : 0);
        if (app) {
            QCOMPARE(doubles_.urlLauncher->launches.first().url, url);
            QCOMPARE(doubles_.urlLauncher->launches.first().mode, platform::LaunchMode::ExternalApplication);
        }
    }

    // The caller shows "deviceNotSupport" when open() answers false: also when the address was
    // allowed but nothing on the device opened it.
    void aFailedLaunchIsReported()
    {
        doubles_.urlLauncher->launchResult = false;
        QVERIFY(!url_policy::open(QStringLiteral("https://x"), platform::LaunchMode::PlatformDefault,
                                  url_policy::Schemes::WebOnly));
        QCOMPARE(doubles_.urlLauncher->launches.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstUrlPolicy)
#include "tst_url_policy.moc"
