// The default wallet page against a scripted site: the order of its two loads, what it shows (the
// centre amount in plain decimals, a provider without a balance as an empty cell, the grid's
// columns by width), what a failed load does (an expired session ends the session; nothing read
// shows the failure), a collect and its quiet failures (the wallets read again after a collect
// that may have moved credit unseen), the deposit and withdrawal buttons by site version, and the
// ways in. One collect at a time and a late answer after the page closed are tried in every
// layout: money/tst_wallet.cpp.

#include "money_fixture.h"
#include "support/wallet_replies.h"

#include "dialog/model_dialog.h"
#include "kit/page_scaffold.h"
#include "networking/http_connect.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "pages/origin_page_table.h"
#include "pages/wallet_page.h"
#include "support/client_requests.h"
#include "util/route_util.h"

#include <QLabel>
#include <QSignalSpy>

using namespace money_tests;

namespace {

using test_support::mainWalletReply;
using test_support::walletsReply;

struct WalletFixture : Fixture {
    explicit WalletFixture(QSize size = {390, 844}) : Fixture(size)
    {
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        site.answer("/PluginApi/getAllBalance", Reply::json(walletsReply("10,null,2.5")));
        site.answer("/Me/wallet", Reply::json(mainWalletReply("100")));
        site.answer("/PluginApi/walletCollect", Reply::json(walletsReply("0,null,0")));
    }

    WalletPage* open()
    {
        auto* page = push(new WalletPage);
        if (!QTest::qWaitFor([page] { return !page->isLoading(); }, 5000))
            return nullptr;
        return page;
    }
};

}  // namespace

class TstWalletPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void theProviderWalletsComeFirst()
    {
        WalletFixture f;
        f.site.hold("/PluginApi/getAllBalance");
        auto* page = f.push(new WalletPage);
        QTRY_COMPARE(f.site.waiting("/PluginApi/getAllBalance"), 1);
        QVERIFY(page->isLoading());
        QVERIFY(page->loadingSpinner()->isVisibleTo(page));
        QCoreApplication::processEvents();
        QCOMPARE(f.site.count("/Me/wallet"), 0);
        QSignalSpy settled(page, &WalletPage::settled);
        f.site.release("/PluginApi/getAllBalance");
        QVERIFY(settled.wait());
        QCOMPARE(f.site.paths().filter(QRegularExpression("Balance|wallet$")),
                 (QStringList{"/PluginApi/getAllBalance", "/Me/wallet"}));
        QVERIFY(!page->loadingSpinner()->isVisibleTo(page));
    }

    void whatItShows()
    {
        WalletFixture f;
        WalletPage* page = f.open();
        QVERIFY(page);
        QCOMPARE(page->centreAmountText(), QStringLiteral("100.0(MYR)"));
        QCOMPARE(page->titleText(), i18n("totalAmtTitle") + QStringLiteral(" (MYR)"));
        QCOMPARE(page->userText(), QStringLiteral("Ally (alice)"));
        // A wallet without a balance keeps its cell, empty.
        const QList<QWidget*> cells = page->providerCells();
        QCOMPARE(cells.size(), 3);
        QCOMPARE(page->providerBalance(0), QStringLiteral("10.0"));
        QVERIFY(cells.at(1)->findChildren<QLabel*>().isEmpty());
        QCOMPARE(page->providerBalance(2), QStringLiteral("2.5"));
    }

    void columnsAndBoxesFollowTheWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        QTest::newRow("phone") << QSize(390, 844) << 3;
        QTest::newRow("700 wide") << QSize(700, 800) << 4;
        QTest::newRow("tablet") << QSize(1024, 768) << 4;
    }
    void columnsAndBoxesFollowTheWidth()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        WalletFixture f(size);
        f.site.answer("/PluginApi/getAllBalance", Reply::json(walletsReply("1,2,3,4")));
        WalletPage* page = f.open();
        QVERIFY(page);
        QCOMPARE(page->columns(), columns);
        const QList<QWidget*> cells = page->providerCells();
        QCOMPARE(cells.size(), 4);
        // The fourth card starts a second row on a narrow screen only.
        QCOMPARE(cells.at(3)->y() > cells.at(0)->y(), columns == 3);
        // The summary box the collect button sits in.
        QCOMPARE(page->collectButton()->parentWidget()->width() == 700, size.width() >= 700);
    }

    // Regression: a provider name of one word longer than its card's line (a phone's third of the
    // width) ran past both sides of the card, its first and last letters cut off; a long name is
    // broken and, beyond two lines, cut with an ellipsis.
    void providerNamesStayInTheirCards_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        for (QSize size : {QSize(390, 844), QSize(1024, 768)})
            for (const char* title : {"Microgaming", "Pragmatic Play", "Microgamingmicrogamingmicrogaming", "PG"})
                QTest::addRow("%dx%d %s", size.width(), size.height(), title) << size << QString::fromLatin1(title);
    }
    void providerNamesStayInTheirCards()
    {
        QFETCH(QSize, size);
        QFETCH(QString, title);
        WalletFixture f(size);
        f.site.answer("/PluginApi/getAllBalance",
                      Reply::json(R"({"code":0,"message":"","data":[{"title":")" + title.toUtf8()
                                  + R"(","gm":"mg","balance":1,"game_platform_id":10}]})"));
        WalletPage* page = f.open();
        QVERIFY(page);
        QCOMPARE(page->providerCells().size(), 1);
        QWidget* cell = page->providerCells().first();
        QTRY_VERIFY(cell->isVisible());
        QLabel* name = nullptr;
        for (QLabel* label : cell->findChildren<QLabel*>())
            if (label->objectName() != QLatin1String("balance"))
                name = label;
        QVERIFY(name);
        const QRect box = name->contentsRect();
        QVERIFY(QRect(QPoint(0, 0), cell->size()).contains(QRect(name->mapTo(cell, box.topLeft()), box.size())));
        const QStringList lines = name->text().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() <= 2, qPrintable(name->text()));
        for (const QString& line : lines)
            QVERIFY2(name->fontMetrics().horizontalAdvance(line) <= box.width(),
                     qPrintable(QStringLiteral("'%1' in %2").arg(line).arg(box.width())));
        // Every letter shows while the name fits two lines.
        if (title.size() < 20)
            QCOMPARE(name->text().remove(QLatin1Char('\n')).remove(QLatin1Char(' ')), QString(title).remove(QLatin1Char(' ')));
    }

    void loadFailures_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sessionEnds");
        QTest::newRow("provider wallets refused") << QByteArray("/PluginApi/getAllBalance") << 500 << false;
        QTest::newRow("main wallet refused") << QByteArray("/Me/wallet") << 500 << false;
        QTest::newRow("provider wallets: session expired") << QByteArray("/PluginApi/getAllBalance") << 401 << true;
    }
    void loadFailures()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(bool, sessionEnds);
        WalletFixture f;
        f.site.answer(path, Reply::json(R"({"code":1,"message":"no"})", status));
        auto* page = f.push(new WalletPage);
        QSignalSpy settled(page, &WalletPage::settled);
        QVERIFY(settled.wait());
        QVERIFY(!page->isLoading());
        QVERIFY(page->centreAmountText().isEmpty());
        // Nothing was read: the failure stands in for the figures, with a retry.
        QCOMPARE(page->scaffold()->state(), kit::PageScaffold::State::Failed);
        QCOMPARE(bool(f.onTop<ModelDialog>()), sessionEnds);
        if (sessionEnds)
            QVERIFY(f.onTop<ModelDialog>()->sessionExpired());
        QCOMPARE(AuthManager::instance().isLogin(), !sessionEnds);
    }

    void collectMovesTheMoneyAndReadsTheMainWallet()
    {
        WalletFixture f;
        WalletPage* page = f.open();
        QVERIFY(page);
        f.site.answer("/Me/wallet", Reply::json(mainWalletReply("112.5")));
        QSignalSpy settled(page, &WalletPage::settled);
        QTest::mouseClick(page->collectButton(), Qt::LeftButton);
        QVERIFY(page->isCollecting());
        QVERIFY(settled.wait());
        QVERIFY(!page->isCollecting());
        QCOMPARE(page->centreAmountText(), QStringLiteral("112.5(MYR)"));
        QCOMPARE(page->providerBalance(0), QStringLiteral("0.0"));
    }

    // Fault pinned: a collect tapped while the first load still ran ended the load's spinner
    // with its own end, and the load's provider balances, asked before the collect, then put
    // back on show the money the collect had already moved.
    void aCollectDuringTheLoad_data()
    {
        QTest::addColumn<bool>("collectEndsFirst");
        QTest::newRow("the collect ends first") << true;
        QTest::newRow("the load ends first") << false;
    }
    void aCollectDuringTheLoad()
    {
        QFETCH(bool, collectEndsFirst);
        const QByteArray load = "/PluginApi/getAllBalance";
        const QByteArray collect = "/PluginApi/walletCollect";
        WalletFixture f;
        f.site.answer("/Me/wallet", Reply::json(mainWalletReply("112.5")));
        f.site.hold(load);
        f.site.hold(collect);
        auto* page = f.push(new WalletPage);
        QTRY_COMPARE(f.site.waiting(load), 1);
        QSignalSpy settled(page, &WalletPage::settled);
        QTest::mouseClick(page->collectButton(), Qt::LeftButton);
        QTRY_COMPARE(f.site.waiting(collect), 1);
        QVERIFY(page->isLoading());
        QVERIFY(page->isCollecting());

        f.site.release(collectEndsFirst ? collect : load);
        QTRY_COMPARE(settled.count(), 1);
        // The other one still shows as running.
        QCOMPARE(page->isLoading(), collectEndsFirst);
        QCOMPARE(page->loadingSpinner()->isVisibleTo(page), collectEndsFirst);
        QCOMPARE(page->isCollecting(), !collectEndsFirst);

        f.site.release(collectEndsFirst ? load : collect);
        QTRY_COMPARE(settled.count(), 2);
        QVERIFY(!page->isLoading());
        QVERIFY(!page->isCollecting());
        QVERIFY(!page->loadingSpinner()->isVisibleTo(page));
        // The provider wallets as the collect left them.
        const QList<QWidget*> cells = page->providerCells();
        QCOMPARE(cells.size(), 3);
        QCOMPARE(page->providerBalance(0), QStringLiteral("0.0"));
        QCOMPARE(page->providerBalance(2), QStringLiteral("0.0"));
        QCOMPARE(page->centreAmountText(), QStringLiteral("112.5(MYR)"));
        // Nothing sent twice: one load, one collect, the main wallet read after each.
        QCOMPARE(f.site.count(load), 1);
        QCOMPARE(f.site.count(collect), 1);
        QCOMPARE(f.site.count("/Me/wallet"), 2);
    }

    void aFailedCollectSaysNothingAndKeepsTheFigures_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << 500;
        QTest::newRow("session expired") << 401;
    }
    void aFailedCollectSaysNothingAndKeepsTheFigures()
    {
        QFETCH(int, status);
        WalletFixture f;
        WalletPage* page = f.open();
        QVERIFY(page);
        f.site.answer("/PluginApi/walletCollect", Reply::json(R"({"code":1,"message":"no"})", status));
        QSignalSpy settled(page, &WalletPage::settled);
        page->recycleTapped();
        QVERIFY(settled.wait());
        QVERIFY(!page->isCollecting());
        QVERIFY(!f.onTop<ModelDialog>());
        QCOMPARE(page->centreAmountText(), QStringLiteral("100.0(MYR)"));
        QCOMPARE(page->providerBalance(0), QStringLiteral("10.0"));
    }

    // Regressions: a collect whose main wallet could not be read right after showed the provider
    // wallets emptied beside the old centre figure, and a collect without an answer in time kept
    // showing credit it may have moved, both without a word. The wallets are read again.
    void aCollectThatMayHaveMovedCreditReadsTheWalletsAgain_data()
    {
        QTest::addColumn<QString>("collect");  // how the collect ends
        QTest::newRow("answered, the main wallet read after it fails") << "answered";
        QTest::newRow("no answer in time") << "stalls";
        QTest::newRow("refused") << "refused";
    }
    void aCollectThatMayHaveMovedCreditReadsTheWalletsAgain()
    {
        QFETCH(QString, collect);
        WalletFixture f;
        WalletPage* page = f.open();
        QVERIFY(page);
        QCOMPARE(page->centreAmountText(), QStringLiteral("100.0(MYR)"));
        if (collect == "answered") {
            f.site.answerOnce("/Me/wallet", Reply::json(R"({"code":1,"message":"busy"})", 500));
        } else if (collect == "stalls") {
            f.site.answer("/PluginApi/walletCollect", Reply::stalled());
        } else {
            f.site.answer("/PluginApi/walletCollect", Reply::json(R"({"code":1,"message":"no"})", 500));
        }
        // Where the site holds the credit by the time the wallets are read again.
        f.site.answer("/PluginApi/getAllBalance", Reply::json(walletsReply("0,null,0")));
        f.site.answer("/Me/wallet", Reply::json(mainWalletReply("112.5")));

        QSignalSpy settled(page, &WalletPage::settled);
        // The collect alone gives up soon: it goes out at the tap, and the load after it does not.
        if (collect == "stalls")
            f.timeOutSoon();
        page->recycleTapped();
        if (collect == "stalls")
            f.timeOutLateOnceRead("/PluginApi/walletCollect", 1);
        QTRY_COMPARE(settled.count(), 2);  // the collect, then the load
        QVERIFY(!page->isCollecting());
        QVERIFY(!page->isLoading());
        QVERIFY(!page->loadingSpinner()->isVisibleTo(page));
        QVERIFY(!f.onTop<ModelDialog>());
        QCOMPARE(page->centreAmountText(), QStringLiteral("112.5(MYR)"));
        QCOMPARE(page->providerBalance(0), QStringLiteral("0.0"));
        QCOMPARE(page->providerBalance(2), QStringLiteral("0.0"));
        QCOMPARE(f.site.count("/PluginApi/walletCollect"), 1);
        QCOMPARE(f.site.count("/PluginApi/getAllBalance"), 2);
    }

    void depositAndWithdrawalBySiteVersion()
    {
        {
            WalletFixture f;
            AuthManager::instance().app().siteVersion = SiteVersion::version1;
            WalletPage* page = f.open();
            QVERIFY(page);
            QVERIFY(!page->depositButton());
            QVERIFY(!page->withdrawButton());
        }
        WalletFixture f;
        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        WalletPage* page = f.open();
        QVERIFY(page);
        QVERIFY(page->depositButton() && page->withdrawButton());
        f.site.answer("/Deposit/channel", Reply::json(R"({"code":0,"message":"","data":[]})"));
        QTest::mouseClick(page->depositButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<DepositPointPage*>(f.top()));
        f.nav->pop();
        QTRY_COMPARE(f.top(), page);
        // A page that has not plugged in yet: the button does nothing.
        const origin_pages::ScopedPage noWithdraw(default_routes::Page::withdrawPoints, {});
        QTest::mouseClick(page->withdrawButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(f.top(), page);
    }

    void theWaysIn()
    {
        WalletFixture f;
        std::unique_ptr<QWidget> made(origin_pages::makePage(default_routes::Page::wallet));
        QVERIFY(qobject_cast<WalletPage*>(made.get()));
        made.reset();
        route_util::promoPathRouteTo(f.nav.get(), QStringLiteral("wallet"));
        QTRY_VERIFY(qobject_cast<WalletPage*>(f.top()));
    }
};

QTEST_MAIN(TstWalletPage)
#include "tst_wallet_page.moc"
