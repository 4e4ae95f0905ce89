// Pictures of the report centre at a phone and a tablet size, kept beside the test ("screens")
// for a person to look at: the dialog with its list open and on each tab.

#include "report/report_fixture.h"

#include "engine/network_image.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace report_test;

namespace {

// Takes whole-window pictures of ReportDialog with its list open, on every tab id in turn, and on
// the wallet tab once its data is in; the last test shows bank cards in a plain dialog instead.
// walletSite() sets the currency and the wallet replies, and has to run before the dialog opens.
// Tests that open a tab wait for listFraction() to reach 0, so that the list is folded away in the
// picture. The five wallets here include a null balance, a zero one and a long title, to show how
// such rows look.
QByteArray providerWallets()
{
    return R"({"code":0,"message":"","data":[
        {"title":"PG Soft","gm":"pg","balance":120.5,"game_platform_id":1},
        {"title":"Joker","gm":"joker","balance":null,"game_platform_id":2},
        {"title":"Evolution Gaming Live Casino Asia","gm":"evolution","balance":0,"game_platform_id":3},
        {"title":"Jili","gm":"jili","balance":38,"game_platform_id":4},
        {"title":"Pragmatic Play","gm":"pp","balance":2.25,"game_platform_id":5}]})";
}

// A site that knows the site information's currency and answers the wallet tab.
void walletSite(Fixture& f)
{
    SiteInfo site;
    site.currency = QStringLiteral("MYR");
    // AuthManager is one instance for the whole process, so the currency is set there and not on
    // the fixture's site.
    AuthManager::instance().setSiteInfo(site);
    // The tab draws on two replies: this one for the providers' balances, the next for the
    // player's own amount.
    f.site.answer("/PluginApi/getAllBalance", Reply::json(providerWallets()));
    f.site.answer("/Me/wallet", Reply::json(R"({"code":0,"message":"","data":{"amount":"1234.5"}})"));
}

}  // namespace

class TstReportPictures : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void dialogWithItsListOpen_data() { pictureSizes(); }
    void dialogWithItsListOpen()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        f.everyTab();
        // Opened without a tab id, and with no wait for the list to fold, since the open list is
        // the subject.
        f.openDialog();
        settle(f.nav.get());
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("report_list_open")));
    }

    // Every tab the dialog lists; those whose view is not plugged in show their empty area.
    void everyTab_data() { pictureSizes(); }
    void everyTab()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        f.everyTab();
        walletSite(f);
        f.site.answer("/Promotion/hall", Reply::json(R"({"code":0,"message":"","data":[
            {"id":1,"title":"Daily Log-in Bonus","type":5,"button_title":"Join","images_path":""},
            {"id":2,"title":"Welcome Bonus","type":1,"button_title":"Details","images_path":""}]})"));
        // Walks the ids by counting up, so a tab with an id outside wallet to activity gets no
        // picture.
        for (int id = report_tab::wallet; id <= report_tab::activity; ++id) {
            ReportDialog* dialog = f.openDialog(id);
            // The fraction falls to 0 as the list folds; a grab before that would show it partly
            // open.
            QTRY_COMPARE(dialog->listFraction(), 0.0);
            settle(f.nav.get());
            // The file is named after the numeric id, so renumbering the tabs renames their
            // pictures. walletTab() uses a word instead and does not overwrite one of these.
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("report_tab_%1").arg(id)));
            // Closes this dialog before the next round opens another, or they would pile up.
            f.nav->current()->close();
        }
    }

    void walletTab_data() { pictureSizes(); }
    void walletTab()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        f.everyTab();
        walletSite(f);
        ReportDialog* dialog = f.openDialog(report_tab::wallet);
        auto* wallet = qobject_cast<ReportWallet*>(dialog->tabView());
        QVERIFY(wallet);
        QSignalSpy settled(wallet, &ReportWallet::settled);
        // wait() notices only a signal sent while it waits, so nothing that runs the event loop
        // may come between the opening and this line.
        QVERIFY(settled.wait());
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        settle(f.nav.get());
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("report_tab_wallet")));
    }

    void bankCards_data() { pictureSizes(); }
    void bankCards()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(site);
        // Written as 0xAARRGGBB; QColor built from such a number ignores the alpha byte and is
        // opaque.
        const QList<QColor> gold{QColor(0xFFF7E7B4), QColor(0xFFD9B45A)};
        const QList<QColor> purple{QColor(0xFF8F63C9), QColor(0xFF4A2E7A)};
        auto* column = new QWidget;
        auto* cards = new QVBoxLayout(column);
        cards->setSpacing(12);
        // The three cards fill different members: limits and a bank code here, an order number and
        // an amount next, a branch last. Designated initialisers must keep the order in which
        // Details declares its members, and those left out keep their defaults.
        kit::BankCard::Details channel{.payee = "Maybank Berhad", .imageUrl = f.site.origin() + "/logo.png",
                                        .bankAccountName = "PELLORIN SDN BHD", .accountNumber = "5140 1234 5678",
                                        .minAmount = 100, .maxAmount = 5000, .bankCode = "MBB", .colors = purple};
        kit::BankCard::Details order{.orderNumber = "D20240515000123", .payee = "PELLORIN SDN BHD", .amount = 500,
                                      .bankName = "Maybank", .accountNumber = "5140 1234 5678", .colors = gold};
        kit::BankCard::Details account{.payee = "Ally Tan", .bankBranch = "Kuala Lumpur Main",
                                        .accountNumber = "1122 3344 55", .bankCode = "CIMB", .colors = purple};
        // The layout makes each card a child of `column`. Centring keeps a card at its own width;
        // without it the card could be stretched across the column.
        for (const auto& details : {channel, order, account})
            cards->addWidget(new kit::BankCard(details, kit::siteCurrency), 0, Qt::AlignHCenter);
        MyDialog::square(column, f.nav.get());
        settle(f.nav.get());
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("report_bank_cards")));
    }
};

QTEST_MAIN(TstReportPictures)
#include "tst_report_pictures.moc"
