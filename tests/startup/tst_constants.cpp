// The compiled-in configuration: addresses from the build and the record of this site.
#include "util/constants.h"

#include <QTest>

class TestConstants : public QObject {
    Q_OBJECT
private slots:
    void addressesShareTheSiteOrigin()
    {
        QVERIFY(!Constants::originDomain().isEmpty());
        QVERIFY(!Constants::originDomain().endsWith(QLatin1Char('/')));
        QCOMPARE(Constants::apiDomain(), Constants::originDomain());
        QCOMPARE(Constants::imgDomain(), Constants::originDomain());
        QCOMPARE(Constants::domain(), Constants::originDomain());
    }

    void imageServerFollowsTheSwitch()
    {
        QCOMPARE(Constants::imgServerFor(true), Constants::imageBase());
        QCOMPARE(Constants::imgServerFor(false), Constants::imageBaseAlt());
        QVERIFY(Constants::imageBase() != Constants::imageBaseAlt());
        // This build switches to the first base.
        QCOMPARE(Constants::imgServer(), Constants::imageBase());
    }

    void recordOfThisBuild()
    {
        const App app = constants::getApp();
        // The layout the build was configured for (Malaysia, index 1, unless it named another).
        QCOMPARE(enumIndex(app.appVersion), PELLORIN_LAYOUT_INDEX);
        QCOMPARE(app.loadingLogoUrl, Constants::imgDomain() + "/storage/logo/loading.png");
        QCOMPARE(app.bannerUrl, Constants::imgDomain() + "/storage/logo/banner.png");
        // Screens compare the lower-cased name with these site codes and must take their
        // ordinary branch in this build.
        QVERIFY(app.appName.toLower() != QLatin1String("nubrel"));
        QVERIFY(app.appName.toLower() != QLatin1String("dev"));
        QCOMPARE(app.languageNames.size(), 4);
        QCOMPARE(app.languageNames.at(0).first, QStringLiteral("en"));
        QCOMPARE(app.languageName("zh_CN"), QStringLiteral("简体中文"));
        QCOMPARE(app.languageName("xx"), QString());
        QCOMPARE(app.languageCodes.at(1), qMakePair(QStringLiteral("Malaysia"), QStringLiteral("ms_MY")));
        QVERIFY(!app.fixedTheme);
        QVERIFY(app.transferSettingsOn);
    }
};

QTEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"
