// The default layout's record pages end to end against the demo site (demo/server.py): the demo
// account's bets of a platform, its transactions and its orders, each page opened the way the
// drawer opens it, filtered and applied; pictures of each at a phone and a tablet size are kept
// beside the test ("screens").

#include "origin_records/records_fixture.h"

#include "pages/bet_record_page.h"
#include "pages/point_record_page.h"
#include "pages/trans_record_page.h"
#include "support/demo_site.h"

using namespace records_test;

class TstDemoRecordPages : public QObject {
    Q_OBJECT

    test_support::DemoSite site;

    static void grabBoth(Fixture& f, const QString& name)
    {
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            f.nav->resize(size);
            QCoreApplication::processEvents();
            QVERIFY(grabScreen(f.nav.get(), name));
        }
        f.nav->resize(390, 844);
    }

    // A page opened on the demo site with the site's own clock.
    template <typename Page>
    Page* open(Fixture& f)
    {
        if (!test_support::logInToDemo(site.origin()))
            return nullptr;
        auto* page = new Page;
        kit::detach(f.nav->push(page), "record page under test");
        QCoreApplication::processEvents();
        return page;
    }

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        if (!test_support::startForProgram(site))
            return;
    }

    void cleanupTestCase()
    {
        site.stop();
        test_support::endProcess();
    }

    // This week's bets of the site's first platform: every card names that platform.
    void betsOfAPlatform()
    {
        Fixture f;
        auto* page = open<BetRecordPage>(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        QTRY_VERIFY_WITH_TIMEOUT(page->records().filter().platforms().has_value(), 10000);
        click(frame->kindButton());
        QVERIFY(frame->chips().size() > 1);
        tapChip(frame, 1);
        click(frame->timeButton());
        tapChip(frame, 1);  // this week
        click(frame->applyButton());
        QTRY_VERIFY_WITH_TIMEOUT(page->records().hasRecords(), 10000);
        QVERIFY(settled(frame));
        QTRY_COMPARE(frame->panelFraction(), 0.0);
        QVERIFY(pagerOf(frame));
        const kit::BetQuery query = page->records().filter().query();
        for (const BetRecord& bet : page->records().page()->data)
            QCOMPARE(bet.gamePlatformId, query.platformId);
        grabBoth(f, QStringLiteral("demo_bet_record"));
    }

    void transactions()
    {
        Fixture f;
        auto* page = open<TransRecordPage>(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        QTRY_VERIFY_WITH_TIMEOUT(page->records().filter().kinds().size() > 1, 10000);
        click(frame->applyButton());
        QTRY_VERIFY_WITH_TIMEOUT(!frame->fetch().busy() && page->records().page().has_value(), 10000);
        QVERIFY(settled(frame));
        QVERIFY(!f.onTop<ModelDialog>());
        grabBoth(f, QStringLiteral("demo_trans_record"));
    }

    void orders()
    {
        Fixture f;
        auto* page = open<PointRecordPage>(f);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->records().page().has_value(), 10000);
        QVERIFY(settled(page->frame()));
        QVERIFY(!f.onTop<ModelDialog>());
        grabBoth(f, QStringLiteral("demo_point_record"));
    }
};

QTEST_MAIN(TstDemoRecordPages)
#include "tst_demo_record_pages.moc"
