// The report centre end to end against the demo site (demo/server.py): the wallet tab shows the
// site's wallets and collects them, the activity tab lists the promotions, joins one and signs in
// for the daily bonus. Along the way it keeps pictures of the tabs, the promotion's detail and the
// daily sign-in at a phone and a tablet size, in the build folder ("screens" beside the test).

#include "report/report_fixture.h"

#include "component/activity/daily_bonus_card.h"
#include "engine/network_image.h"
#include "malaysia_app/components/report/report_activity.h"
#include "malaysia_app/components/report/report_activity_detail_list.h"
#include "malaysia_app/components/report/report_promotion_detail.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/widget/custom_button.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/my_daily_award_page.h"
#include "malaysia_app/widget/promotion_card.h"
#include "networking/http_connect.h"
#include "services/session_flow.h"
#include "support/await_task.h"
#include "support/demo_site.h"

#include <QSignalSpy>
#include <QTest>

using namespace report_test;
using namespace std::chrono_literals;

class TstDemoReport : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    QString origin;

    static void grabBoth(Fixture& f, const QString& name)
    {
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            f.nav->resize(size);
            settle(f.nav.get());
            QVERIFY(grabScreen(f.nav.get(), name));
        }
        f.nav->resize(390, 844);
    }

    void logIn(Fixture& f)
    {
        HttpConnect::instance().setBaseUrl(QUrl(origin));
        HttpConnect::instance().setTimeouts(5s, 10s);
        AuthManager::instance().logout();
        test_await::awaitTask(session_flow::logIn(QStringLiteral("demo"), QStringLiteral("demo1234"), {}));
        const std::optional<UserInfo> user = test_await::awaitTask(HttpConnect::instance().info());
        QVERIFY(user);
        AuthManager::instance().setUser(User::info(*user));
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
        Q_UNUSED(f);
    }

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        if (!test_support::DemoSite::available())
            QSKIP("/usr/bin/python3 is not installed");
        QVERIFY2(site.start(), qPrintable(site.error()));
        origin = site.origin();
    }

    void cleanupTestCase()
    {
        site.stop();
        platform::services().resetForTesting();
    }

    void walletShowsAndCollects()
    {
        Fixture f;
        logIn(f);
        // Credit in a provider wallet, for the collect to bring back.
        const double before = test_await::awaitTask(HttpConnect::instance().wallet());
        test_await::awaitTask(HttpConnect::instance().transferIn(9, 25));

        ReportDialog* dialog = f.openDialog(report_tab::wallet);
        QCOMPARE(dialog->items().size(), 8);  // the demo account deposits and withdraws online
        auto* wallet = qobject_cast<ReportWallet*>(dialog->tabView());
        QVERIFY(wallet);
        QSignalSpy settled(wallet, &ReportWallet::settled);
        QVERIFY(settled.wait(10000));
        QVERIFY(!wallet->providerRows().isEmpty());
        QCOMPARE(wallet->gameTotal(), 25.0);
        QCOMPARE(wallet->mainAmount(), std::optional<double>(before - 25));
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        grabBoth(f, QStringLiteral("demo_report_wallet"));

        wallet->recycleTapped();
        QVERIFY(settled.wait(10000));
        QCOMPARE(wallet->gameTotal(), 0.0);
        QCOMPARE(wallet->mainAmount(), std::optional<double>(before));
        QCOMPARE(wallet->gameBalanceText(), QStringLiteral("$  0"));
    }

    void activityJoinsAndSignsIn()
    {
        Fixture f;
        logIn(f);
        ReportDialog* dialog = f.openDialog(report_tab::activity);
        auto* activity = qobject_cast<ReportActivity*>(dialog->tabView());
        QVERIFY(activity);
        QSignalSpy loaded(activity, &ReportActivity::loaded);
        QVERIFY(loaded.wait(10000));
        QVERIFY(activity->cards().size() >= 2);
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        grabBoth(f, QStringLiteral("demo_report_activity"));

        // A promotion with a join button: its detail, the join, the answer.
        const auto joinable = std::find_if(activity->promotions().cbegin(), activity->promotions().cend(),
                                           [](const Promotion& p) { return p.type != 5 && p.distributionType != 0; });
        QVERIFY(joinable != activity->promotions().cend());
        activity->openPromotion(*joinable);
        QTRY_VERIFY(f.onTop<ReportPromotionDetail>());
        grabBoth(f, QStringLiteral("demo_report_promotion_detail"));
        auto* detail = f.onTop<ReportPromotionDetail>();
        QSignalSpy joined(detail, &ReportPromotionDetail::joinEnded);
        detail->joinTapped();
        QVERIFY(joined.wait(10000));
        QVERIFY(f.onTop<DialogBunnyGirl>());
        QVERIFY(f.onTop<DialogBunnyGirl>()->message().contains(QStringLiteral("joined")));
        QTest::mouseClick(f.onTop<DialogBunnyGirl>()->okButton(), Qt::LeftButton);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.onTop<ReportActivity>(), activity);

        // The player's records now hold the join.
        QTest::mouseClick(activity->recordsButton(), Qt::LeftButton);
        QTRY_VERIFY(f.onTop<ReportActivityDetailList>());
        QSignalSpy records(f.onTop<ReportActivityDetailList>(), &ReportActivityDetailList::loaded);
        QVERIFY(records.wait(10000));
        QCOMPARE(f.onTop<ReportActivityDetailList>()->records().size(), 1);
        grabBoth(f, QStringLiteral("demo_report_promotion_records"));
        f.nav->current()->close();

        // The daily bonus: signed in once, then the button greys.
        const auto daily = std::find_if(activity->promotions().cbegin(), activity->promotions().cend(),
                                        [](const Promotion& p) { return p.type == 5; });
        QVERIFY(daily != activity->promotions().cend());
        activity->openPromotion(*daily);
        QTRY_VERIFY(f.onTop<MyDailyAwardPage>());
        auto* award = f.onTop<MyDailyAwardPage>();
        QSignalSpy awardLoaded(award, &MyDailyAwardPage::loaded);
        QVERIFY(awardLoaded.wait(10000));
        QCOMPARE(award->cards().size(), 7);
        grabBoth(f, QStringLiteral("demo_report_daily_before"));
        QSignalSpy signedIn(award, &MyDailyAwardPage::signInEnded);
        award->signInTapped();
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<DialogBunnyGirl>(), 10000);
        QTest::mouseClick(f.onTop<DialogBunnyGirl>()->okButton(), Qt::LeftButton);
        QVERIFY(signedIn.wait(10000));
        QCOMPARE(award->cards().first()->isSigned(), true);
        QCOMPARE(award->signInButton()->type(), CustomButtonType::gray);
        grabBoth(f, QStringLiteral("demo_report_daily_signed"));
    }
};

QTEST_MAIN(TstDemoReport)
#include "tst_demo_report.moc"
