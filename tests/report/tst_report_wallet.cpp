// The wallet tab: the figures of the provider wallets and the main wallet, what a failed load
// does (an expired session ends the session, anything else shows the failure, never a figure it
// did not read), a failed collect, the tab kept while chosen again, and the promotion path that
// shows it. One collect at a time and an answer after the tab closed are tried in every layout:
// money/tst_wallet.cpp.

#include "report/report_fixture.h"
#include "support/wallet_replies.h"

#include "engine/localization.h"
#include "kit/page_scaffold.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/dialog_square.h"
#include "networking/http_connect.h"
#include "util/route_util.h"

#include <QSignalSpy>
#include <QTest>

using namespace report_test;
using namespace std::chrono_literals;

namespace {

using test_support::mainWalletReply;
using test_support::walletsReply;

using Rows = QList<QPair<QString, QString>>;

// The answers are in place before any tab exists, and a test changes one by answering the same
// path again before the request that needs it. Left as they are, the game balance comes to 10 +
// 2.5 = 12.5 and the main wallet to 1,234.5.
struct WalletFixture : Fixture {
    WalletFixture()
    {
        // The null is Joker's place, between PG Soft and Evolution: a wallet without a balance
        // must not be taken for one holding 0.
        site.answer("/PluginApi/getAllBalance", Reply::json(walletsReply("10,null,2.5")));
        site.answer("/Me/wallet", Reply::json(mainWalletReply("1234.5")));
        site.answer("/PluginApi/walletCollect", Reply::json(walletsReply("0,null,0")));
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        // AuthManager is one instance for the whole process, so a currency set by one test would
        // still be there in the next; setting it here starts each test from MYR.
        AuthManager::instance().setSiteInfo(info);
    }

    // The load starts with the opening, so whatever it should meet must be scripted before this
    // call. The dialog shows the returned tab, and the tests only look at it and never delete it.
    ReportWallet* openWallet()
    {
        auto* wallet = new ReportWallet;
        MyDialog::square(wallet, nav.get());
        return wallet;
    }
};

}  // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data. Each test builds its own WalletFixture, so no scripted answer carries over.
class TstReportWallet : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // The texts are compared to the character, spaces included: "total" has one space after the
    // currency and one at its end, the two balances have two spaces in the middle. "total" follows
    // the main wallet alone: 1,234.5, not 1,247 with the game balance added.
    void figures_data()
    {
        QTest::addColumn<QByteArray>("balances");
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("wallet");
        QTest::addColumn<QString>("currency");
        QTest::newRow("a wallet without a balance shows nothing")
            << QByteArray("10,null,2.5") << QByteArray("1234.5")
            << Rows{{"PG Soft", "10.0"}, {"Evolution", "2.5"}} << "MYR  12.5" << "MYR 1,234.5 " << "MYR  1,234.5" << "MYR";
        QTest::newRow("no provider wallets") << QByteArray() << QByteArray("0") << Rows{} << "MYR  0" << "MYR 0 "
                                             << "MYR  0" << "MYR";
        // 100 + 0.1 + 3 = 103.1. A row keeps one decimal even when whole ("100.0"), while the main
        // wallet's whole amount has none and is grouped by thousands.
        QTest::newRow("whole and long amounts")
            << QByteArray("100,0.1,3") << QByteArray("1000000") << Rows{{"PG Soft", "100.0"}, {"Joker", "0.1"}, {"Evolution", "3.0"}}
            << "MYR  103.1" << "MYR 1,000,000 " << "MYR  1,000,000" << "MYR";
        // Fault: a dollar sign stood before the balances whatever the site's currency.
        QTest::newRow("the site's own currency") << QByteArray("5") << QByteArray("1011") << Rows{{"PG Soft", "5.0"}}
                                                 << "THB  5" << "THB 1,011 " << "THB  1,011" << "THB";
        // Without a currency its spaces go too, but the space at the end of "total" stays.
        QTest::newRow("a site without a currency shows the figures alone")
            << QByteArray("5") << QByteArray("1011") << Rows{{"PG Soft", "5.0"}} << "5" << "1,011 " << "1,011" << "";
    }
    void figures()
    {
        QFETCH(QByteArray, balances);
        QFETCH(QByteArray, main);
        // The alias is needed here: the commas of the type written out would split the macro's
        // arguments.
        QFETCH(Rows, rows);
        QFETCH(QString, game);
        QFETCH(QString, total);
        QFETCH(QString, wallet);
        QFETCH(QString, currency);
        WalletFixture f;
        SiteInfo info;
        // An empty column leaves the currency unset, as SiteInfo starts out, and replaces the
        // fixture's MYR with that.
        if (!currency.isEmpty())
            info.currency = currency;
        AuthManager::instance().setSiteInfo(info);
        f.site.answer("/PluginApi/getAllBalance", Reply::json(walletsReply(balances)));
        f.site.answer("/Me/wallet", Reply::json(mainWalletReply(main)));
        ReportWallet* tab = f.openWallet();
        // Still loading here, so the spy below is listening before the load settles.
        QVERIFY(tab->isLoading());
        QSignalSpy settled(tab, &ReportWallet::settled);
        QVERIFY(settled.wait());
        QVERIFY(!tab->isLoading());
        QCOMPARE(tab->providerRows(), rows);
        QCOMPARE(tab->gameBalanceText(), game);
        QCOMPARE(tab->totalText(), total);
        QCOMPARE(tab->walletBalanceText(), wallet);
    }

    void expiredSessionWhileLoadingEndsTheSession()
    {
        WalletFixture f;
        // The body has code 0 and no message, so the status 401 alone tells that the session
        // expired.
        f.site.answer("/PluginApi/getAllBalance", Reply::json(R"({"code":0,"message":""})", 401));
        ReportWallet* wallet = f.openWallet();
        QSignalSpy settled(wallet, &ReportWallet::settled);
        QVERIFY(settled.wait());
        QVERIFY(!AuthManager::instance().isLogin());
        auto* box = f.onTop<DialogBunnyGirl>();
        QVERIFY(box);
        QCOMPARE(box->message(), i18n("authOutOfDate"));
        QCOMPARE(box->title(), std::optional<QString>(i18n("sessionExpiredTitle")));
        // Escape must not dismiss this box.
        QTest::keyClick(f.nav.get(), Qt::Key_Escape);
        QVERIFY(f.onTop<DialogBunnyGirl>());
        // The provider wallets are asked for first; once that fails, the main wallet is not asked
        // for.
        QCOMPARE(f.site.count("/Me/wallet"), 0);
    }

    void otherLoadFailuresShowNoFiguresQuietly_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("time-out") << "timeout";
        QTest::newRow("server message") << "refused";
        QTest::newRow("main wallet kicked out") << "kick";
    }
    void otherLoadFailuresShowNoFiguresQuietly()
    {
        QFETCH(QString, failure);
        WalletFixture f;
        if (failure == "timeout") {
            f.site.answer("/PluginApi/getAllBalance", Reply::stalled());
            f.timeOutSoon();
        } else if (failure == "refused") {
            f.site.answer("/PluginApi/getAllBalance", Reply::json(R"({"code":1,"message":"Busy"})", 500));
        } else {
            // Here the provider wallets do load (10 and 2.5) and the second request fails. Half a
            // load still shows no rows and no game balance, and code 255 does not log the player
            // out.
            f.site.answer("/Me/wallet", Reply::json(R"({"code":255,"message":"Gone"})", 400));
        }
        ReportWallet* wallet = f.openWallet();
        QSignalSpy settled(wallet, &ReportWallet::settled);
        QVERIFY(settled.wait(5000));
        QVERIFY(!wallet->isLoading());
        QVERIFY(AuthManager::instance().isLogin());
        QVERIFY(!f.onTop<DialogBunnyGirl>());
        // Regression: the figures never read showed as zeros ("MYR  0"), read as money gone. The
        // failure shows in place of the rows, with a retry.
        QCOMPARE(wallet->totalText(), QStringLiteral("MYR -- "));
        QCOMPARE(wallet->walletBalanceText(), QStringLiteral("MYR  --"));
        QCOMPARE(wallet->gameBalanceText(), QStringLiteral("MYR  --"));
        QVERIFY(wallet->providerRows().isEmpty());
        // Asked relative to the tab, so the result does not depend on whether the windows around
        // it are shown.
        QVERIFY(wallet->failedState()->isVisibleTo(wallet));
        QCOMPARE(wallet->failedState()->state(), kit::PageScaffold::State::Failed);
    }

    // Fault: a failed collect only stopped the spinner; the player never learnt it had failed,
    // and an expired session stayed logged in.
    void aFailedCollectIsShown_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("refused") << 500 << QByteArray(R"({"code":3,"message":"Wallet locked"})")
                                 << "Exception: Wallet locked" << true;
        QTest::newRow("expired session") << 401 << QByteArray(R"({"code":0})") << i18n("authOutOfDate") << false;
    }
    void aFailedCollectIsShown()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, loggedIn);
        WalletFixture f;
        ReportWallet* wallet = f.openWallet();
        QSignalSpy settled(wallet, &ReportWallet::settled);
        QVERIFY(settled.wait());
        // Scripted after the load has settled, so there are figures on the tab for the failed
        // collect to leave alone.
        f.site.answer("/PluginApi/walletCollect", Reply::json(body, status));
        wallet->recycleTapped();
        // The same spy serves twice: wait() looks for a new signal, so the load's own does not
        // satisfy it.
        QVERIFY(settled.wait());
        auto* box = f.onTop<DialogBunnyGirl>();
        QVERIFY(box);
        QCOMPARE(box->message(), message);
        QCOMPARE(AuthManager::instance().isLogin(), loggedIn);
        QVERIFY(!wallet->isCollecting());
        // The load's figures stay, in the expired row too.
        QCOMPARE(wallet->totalText(), QStringLiteral("MYR 1,234.5 "));
        QCOMPARE(wallet->gameBalanceText(), QStringLiteral("MYR  12.5"));
    }

    void choosingTheWalletTabAgainSendsNoRequest()
    {
        WalletFixture f;
        f.everyTab();
        ReportDialog* dialog = f.openDialog(report_tab::wallet);
        // The main wallet is asked for second, so by now the balances request has been answered
        // and any found under way below would be a new one.
        QTRY_COMPARE(f.site.count("/Me/wallet"), 1);
        dialog->openItem();
        QTest::mouseClick(dialog->row(0), Qt::LeftButton);
        // Looked at on the sending side first, since a request just sent may not have reached the
        // site's count yet.
        QCOMPARE(requestsUnderWay(QStringLiteral("/PluginApi/getAllBalance")), 0);
        QCOMPARE(f.site.count("/PluginApi/getAllBalance"), 1);
        // Leaving for another tab and coming back does load again.
        dialog->selectItem(4);
        dialog->selectItem(0);
        QTRY_COMPARE(f.site.count("/PluginApi/getAllBalance"), 2);
    }

    void promotionPathShowsTheWalletAlone()
    {
        WalletFixture f;
        // The path leads to the tab in a square dialog of its own, as openWallet() does, without
        // the report dialog and its list of tabs.
        route_util::promoPathRouteTo(f.nav.get(), QStringLiteral("wallet"));
        QVERIFY(f.onTop<DialogSquare>());
        QVERIFY(f.onTop<ReportWallet>());
        QVERIFY(!f.onTop<ReportDialog>());
    }
};

QTEST_MAIN(TstReportWallet)
#include "tst_report_wallet.moc"
