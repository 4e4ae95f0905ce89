// The wallet of each layout against a scripted site: one collect at a time, whatever is tapped
// while the first is on its way, and an answer that comes after the wallet has closed. The rows
// are the layouts: "my", the report centre's wallet tab; "origin", the default wallet page.

#include "origin_money/money_fixture.h"
#include "report/report_fixture.h"
#include "support/wallet_replies.h"

#include "dialog/model_dialog.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/my_dialog.h"
#include "pages/wallet_page.h"
#include "support/client_requests.h"
#include "support/either_layout.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

using test_support::mainWalletReply;
using test_support::Reply;
using test_support::requestsUnderWay;
using test_support::walletsReply;

namespace {

// One layout's wallet over its own fixture: a ringgit site whose provider wallets hold 10, none
// and 2.5, whose main wallet holds `main`, and whose collect empties the provider wallets.
class WalletScreen : public test_support::EitherLayout<report_test::Fixture, money_tests::Fixture> {
public:
    WalletScreen(const QString& layout, const QByteArray& main) : EitherLayout(layout)
    {
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        site().answer("/PluginApi/getAllBalance", Reply::json(walletsReply("10,null,2.5")));
        site().answer("/Me/wallet", Reply::json(mainWalletReply(main)));
        site().answer("/PluginApi/walletCollect", Reply::json(walletsReply("0,null,0")));
    }

    // Opens the wallet as the layout does: the tab in the report centre's frame, the page pushed.
    void open()
    {
        if (my_) {
            tab_ = new ReportWallet;
            MyDialog::square(tab_, my_->nav.get());
        } else {
            page_ = origin_->push(new WalletPage);
        }
    }
    QWidget* wallet() const { return tab_ ? static_cast<QWidget*>(tab_) : page_.data(); }

    // Closes it as the player does: the report centre's frame, the page popped.
    void close()
    {
        if (my_)
            my_->nav->current()->close();
        else
            origin_->nav->pop();
    }

    bool isLoading() const { return tab_ ? tab_->isLoading() : page_->isLoading(); }
    bool isCollecting() const { return tab_ ? tab_->isCollecting() : page_->isCollecting(); }
    QWidget* collectButton() const { return tab_ ? tab_->collectButton() : page_->collectButton(); }
    void recycleTapped()
    {
        if (tab_)
            tab_->recycleTapped();
        else
            page_->recycleTapped();
    }
    // Watches for the end of a load or a collect.
    std::unique_ptr<QSignalSpy> settledSpy() const
    {
        if (tab_)
            return std::make_unique<QSignalSpy>(tab_, &ReportWallet::settled);
        return std::make_unique<QSignalSpy>(page_, &WalletPage::settled);
    }

    // The figures on show: the tab's total line, its provider total and its provider rows; the
    // page's centre amount and its provider cells.
    QStringList figures() const
    {
        QStringList out;
        if (tab_) {
            out << tab_->totalText() << tab_->gameBalanceText();
            for (const auto& [title, amount] : tab_->providerRows())
                out << title + QLatin1Char(' ') + amount;
            return out;
        }
        out << page_->centreAmountText();
        for (int i = 0; i < page_->providerCells().size(); ++i)
            out << page_->providerBalance(i);
        return out;
    }

    bool messageOnTop() const { return my_ ? bool(my_->onTop<DialogBunnyGirl>()) : bool(origin_->onTop<ModelDialog>()); }

private:
    QPointer<ReportWallet> tab_;
    QPointer<WalletPage> page_;
};

}  // namespace

class TstWallet : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // Fault: a second tap while a collect ran started another collect. Once the collect has
    // ended, the figures are those of its answers and the next tap collects again.
    void oneCollectAtATime_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("collected");  // the figures after the collect
        QTest::newRow("my") << QStringLiteral("my")
                            << QStringList{"MYR 1,247 ", "MYR  0", "PG Soft 0.0", "Evolution 0.0"};
        QTest::newRow("origin") << QStringLiteral("origin") << QStringList{"1247.0(MYR)", "0.0", "", "0.0"};
    }
    void oneCollectAtATime()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, collected);
        WalletScreen s(layout, "1234.5");
        s.open();
        const std::unique_ptr<QSignalSpy> settled = s.settledSpy();
        QVERIFY(settled->wait());
        QVERIFY(!s.isLoading());
        s.site().hold("/PluginApi/walletCollect");
        QTest::mouseClick(s.collectButton(), Qt::LeftButton);
        QTRY_COMPARE(s.site().waiting("/PluginApi/walletCollect"), 1);
        QVERIFY(s.isCollecting());
        QTest::mouseClick(s.collectButton(), Qt::LeftButton);
        s.recycleTapped();
        s.site().answer("/Me/wallet", Reply::json(mainWalletReply("1247")));
        s.site().release("/PluginApi/walletCollect");
        QVERIFY(settled->wait());
        QCoreApplication::processEvents();
        QCOMPARE(s.site().count("/PluginApi/walletCollect"), 1);
        QCOMPARE(s.site().requestsTo("/PluginApi/walletCollect").first().method, QByteArray("POST"));
        QVERIFY(!s.isCollecting());
        QCOMPARE(s.figures(), collected);
        QTest::mouseClick(s.collectButton(), Qt::LeftButton);
        QVERIFY(settled->wait());
        QCOMPARE(s.site().count("/PluginApi/walletCollect"), 2);
    }

    // The provider wallets' answer that comes after the wallet has closed changes nothing: no
    // main wallet is asked for, no message shows (an expired session among them), and the
    // player stays logged in.
    void anAnswerAfterTheWalletClosedChangesNothing_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("status");
        QTest::newRow("my") << QStringLiteral("my") << 200;
        QTest::newRow("my, session expired") << QStringLiteral("my") << 401;
        QTest::newRow("origin") << QStringLiteral("origin") << 200;
        QTest::newRow("origin, session expired") << QStringLiteral("origin") << 401;
    }
    void anAnswerAfterTheWalletClosedChangesNothing()
    {
        QFETCH(QString, layout);
        QFETCH(int, status);
        WalletScreen s(layout, "100");
        if (status != 200)
            s.site().answer("/PluginApi/getAllBalance", Reply::json(R"({"code":1,"message":"x"})", status));
        s.site().hold("/PluginApi/getAllBalance");
        s.open();
        QPointer<QWidget> wallet = s.wallet();
        QTRY_COMPARE(s.site().waiting("/PluginApi/getAllBalance"), 1);
        s.close();
        QTRY_VERIFY(!wallet);
        test_support::RepliesTakenIn replies(QStringLiteral("/PluginApi/getAllBalance"));
        s.site().release("/PluginApi/getAllBalance");
        QTRY_COMPARE(replies.count, 1);
        QCOMPARE(requestsUnderWay(QStringLiteral("/Me/wallet")), 0);
        QCOMPARE(s.site().count("/Me/wallet"), 0);
        QVERIFY(!s.messageOnTop());
        QVERIFY(AuthManager::instance().isLogin());
    }
};

QTEST_MAIN(TstWallet)
#include "tst_wallet.moc"
