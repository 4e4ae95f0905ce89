// The page footer: the installed app's version (asked once, "Version  " alone without it), every
// provider's logo in the providers' order, the notice and the copyright line with the site's
// title.

#include "component/page_footer.h"
#include "engine/network_image.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "util/constants.h"

#include <QSignalSpy>
#include <QTest>

// Each test gets a fresh AppFixture from init(), puts its inputs into that fixture's doubles or
// into AuthManager, and only then builds a PageFooter, whose texts and logos are compared with
// literal strings. The logo addresses, the fixed-width rule and the notice are static on
// PageFooter, so they are checked without a footer where no widget is needed.
class TstPageFooter : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init() { app = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { app.reset(); }

    void showsTheInstalledVersion()
    {
        app->doubles.packageInfo->versionValue = QStringLiteral("2.4.1");
        PageFooter footer;
        // Polled, since the version may reach the footer after its constructor returns. Two spaces
        // stand between the label and the number.
        QTRY_COMPARE(footer.versionText(), QStringLiteral("Version  2.4.1"));
        // The installed app's own version: the site is not asked.
        QCOMPARE(app->site.count("/index/version.json"), 0);
    }

    void logoWallInTheProvidersOrder()
    {
        const QList<QString> addresses = PageFooter::logoAddresses();
        QCOMPARE(addresses.size(), 57);
        const QString base = Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_");
        QCOMPARE(addresses.at(0), base + QStringLiteral("rich88.png"));
        QCOMPARE(addresses.at(1), base + QStringLiteral("jili.png"));
        // The list is indexed by the enum's value, so its order must follow GameMaker. File names
        // need not match the enumerators: kingmaker gives "km" and kiss918 gives "918kiss".
        QCOMPARE(addresses.at(int(GameMaker::kingmaker)), base + QStringLiteral("km.png"));
        QCOMPARE(addresses.at(int(GameMaker::kiss918)), base + QStringLiteral("918kiss.png"));
        QCOMPARE(addresses.at(int(GameMaker::allbetgmaing)), base + QStringLiteral("allbetgmaing.png"));
        QCOMPARE(addresses.last(), base + QStringLiteral(".png"));  // unknown: an empty code

        PageFooter footer;
        QCOMPARE(footer.logos().size(), 57);
        for (int i = 0; i < 57; ++i)
            QCOMPARE(footer.logos().at(i)->url().toString(), addresses.at(i));
    }

    void fixedWidthLogos()
    {
        int fixed = 0;
        for (int i = 0; i < kGameMakerCount; ++i)
            fixed += PageFooter::hasFixedLogoWidth(GameMaker(i)) ? 1 : 0;
        // The total catches a provider added to or dropped from the fixed set, which the two
        // samples below would miss.
        QCOMPARE(fixed, 9);
        QVERIFY(PageFooter::hasFixedLogoWidth(GameMaker::clubsuncity));
        QVERIFY(!PageFooter::hasFixedLogoWidth(GameMaker::rich));
    }

    void noticeAndCopyright()
    {
        QCOMPARE(PageFooter::noticeText(), QStringLiteral("Minors under the age of 18 are prohibited from buying "
                                                          "lottery tickets and redeeming prizes!"));
        SiteInfo site;
        site.title = QStringLiteral("Lucky Site");
        AuthManager::instance().setSiteInfo(site);
        PageFooter footer;
        QCOMPARE(footer.titleText(), QStringLiteral("Lucky Site "));
        QCOMPARE(footer.copyrightText(), QStringLiteral("Copyright © Lucky Site all rights reserved"));
    }

    void aSiteWithoutTitle()
    {
        AuthManager::instance().setSiteInfo(SiteInfo{});
        PageFooter footer;
        // The spaces on both sides of the title remain when it is empty, hence two in a row after
        // the sign.
        QCOMPARE(footer.copyrightText(), QStringLiteral("Copyright ©  all rights reserved"));
    }
};

QTEST_MAIN(TstPageFooter)
#include "tst_page_footer.moc"
