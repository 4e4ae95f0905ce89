// The bank card: which rows, headings and hints each kind of card shows, what a copy button puts
// on the clipboard and says, and the dashed separator.

#include "report/report_fixture.h"

#include "engine/localization.h"
#include "kit/snack_bar.h"
#include "kit/dashed_line.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"
#include "model/money/p_apply.h"
#include "model/money/p_bind.h"
#include "model/money/p_type.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace report_test;
using Details = kit::BankCard::Details;

// Lets Details travel in a QVariant, which addColumn and QFETCH need for a column of this type.
// The macro has to stand in the global namespace and before the first use, so it cannot move into
// the one below.
Q_DECLARE_METATYPE(kit::BankCard::Details)

namespace {

// A deposit order with a full account. It carries no bank code, and so its card has no logo.
Details orderCard()
{
    ApplyData order;
    order.orderId = QStringLiteral("D1001");
    order.amount = 500;
    order.bankName = QStringLiteral("Maybank");
    order.bankAccount = QStringLiteral("PELLORIN SDN BHD");
    order.bankNo = QStringLiteral("5140");
    return kit::BankCard::fromOrder(order);
}

// An order a channel took, which has no account to pay into: the site sends a lone dash.
Details channelOrderCard()
{
    ApplyData order;
    order.orderId = QStringLiteral("D1002");
    order.amount = 200;
    order.bankName = QStringLiteral("Prepaid Card");
    order.bankAccount = QStringLiteral("PELLORIN PAY");
    order.bankNo = QStringLiteral("-");
    return kit::BankCard::fromOrder(order);
}

// A channel with either limit left open: std::nullopt passes through as a limit that is not set,
// which is not the same as 0. The logo address points at this machine, so showing the card reaches
// no outside server.
Details channelCard(std::optional<qint64> min, std::optional<qint64> max)
{
    MyPChannel channel;
    channel.title = QStringLiteral("Maybank Berhad");
    channel.imgUrl = QStringLiteral("http://127.0.0.1:1/logo.png");
    channel.bankAccount = QStringLiteral("PELLORIN SDN BHD");
    channel.bankNumber = QStringLiteral("5140");
    channel.minAmount = min;
    channel.maxAmount = max;
    channel.bankCode = QStringLiteral("MBB");
    return kit::BankCard::fromChannel(channel);
}

// A player's own account, with a branch but no amount or limits.
Details accountCard()
{
    UserBank bank;
    bank.bankAccount = QStringLiteral("Ally Tan");
    bank.bankBranch = QStringLiteral("KL Main");
    bank.bankNo = QStringLiteral("123");
    bank.bankCode = QStringLiteral("CIMB");
    return kit::BankCard::fromAccount(bank);
}

}  // namespace

// The cards are built from values in memory, so these tests need no canned answer from the site
// and no wait for a load.
class TstReportBankCard : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // The rows are the labels in the order shown, and copied names those among them with a copy
    // button. Amounts and limit ranges are shown without one. A range or amount of "" means that
    // the card has none.
    void rowsOfEachKindOfCard_data()
    {
        QTest::addColumn<Details>("details");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("amount");
        // Two spaces stand between the number and the currency, and the expected text must keep
        // both.
        QTest::newRow("deposit order")
            << orderCard() << QStringList{"payee", "bankName", "accountNumber", "requestedDepositAmount"}
            << QStringList{"payee", "bankName", "accountNumber"} << false << true << "" << "500  MYR";
        QTest::newRow("an order without an account: no dash row")
            << channelOrderCard() << QStringList{"payee", "bankName", "requestedDepositAmount"}
            << QStringList{"payee", "bankName"} << false << true << "" << "200  MYR";
        QTest::newRow("channel with both limits")
            << channelCard(100, 5000) << QStringList{"payee", "bankAccountName", "accountNumber", "creditLimitRange"}
            << QStringList{"payee", "bankAccountName", "accountNumber"} << true << false << "100 ~ 5000  MYR" << "";
        // A missing maximum leaves its place empty: "100 ~ ", nothing, then two spaces and the
        // currency. That is why three spaces follow the tilde.
        QTest::newRow("channel without a maximum")
            << channelCard(100, std::nullopt) << QStringList{"payee", "bankAccountName", "accountNumber", "creditLimitRange"}
            << QStringList{"payee", "bankAccountName", "accountNumber"} << true << false << "100 ~   MYR" << "";
        // The minimum alone decides whether there is a range, so 5000 as a maximum brings neither
        // the row nor the hint.
        QTest::newRow("channel without a minimum: no range, whatever the maximum")
            << channelCard(std::nullopt, 5000) << QStringList{"payee", "bankAccountName", "accountNumber"}
            << QStringList{"payee", "bankAccountName", "accountNumber"} << true << false << "" << "";
        QTest::newRow("withdrawal account")
            << accountCard() << QStringList{"bankBranch", "payee", "accountNumber"}
            << QStringList{"bankBranch", "payee", "accountNumber"} << true << false << "" << "";
        QTest::newRow("a bank code without a logo address still has the logo row")
            << Details{.payee = "P", .bankCode = "X"} << QStringList{"payee"} << QStringList{"payee"} << true << false << ""
            << "";
        // An empty text is treated like a missing one: payee and accountNumber are both set to ""
        // here, and only the bank name is left as a row.
        QTest::newRow("empty values leave their rows out")
            << Details{.payee = "", .bankName = "B", .accountNumber = ""} << QStringList{"bankName"}
            << QStringList{"bankName"} << false << false << "" << "";
        QTest::newRow("nothing at all") << Details{} << QStringList{} << QStringList{} << false << false << "" << "";
    }
    void rowsOfEachKindOfCard()
    {
        QFETCH(Details, details);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, copied);
        QFETCH(bool, logo);
        QFETCH(bool, heading);
        QFETCH(QString, range);
        QFETCH(QString, amount);
        Fixture f;
        // The card takes its currency through kit::siteCurrency, so the site's currency is set
        // before the card is built. Without it the expected "MYR" would depend on what an earlier
        // test left behind.
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(site);
        kit::BankCard card(details, kit::siteCurrency);
        QCOMPARE(card.rowLabels(), rows);
        // Checks both ways for each row shown: a row listed in copied must have a button, and any
        // other row must give null.
        for (const QString& row : rows)
            QCOMPARE(card.copyButton(row) != nullptr, copied.contains(row));
        QCOMPARE(card.showsLogo(), logo);
        QCOMPARE(card.showsOrderHeading(), heading);
        QCOMPARE(card.getAmountRange(), range);
        QCOMPARE(card.showsRangeHint(), !range.isEmpty());
        QCOMPARE(card.getAmount(), amount);
        // The width asked for is the same for every kind of card, even the one with no rows.
        QCOMPARE(card.sizeHint().width(), 260);
    }

    void copyPutsTheValueAloneOnTheClipboard()
    {
        Fixture f;
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(site);
        auto* card = new kit::BankCard(accountCard(), kit::siteCurrency);
        MyDialog::square(card, f.nav.get());
        // Lets the dialog show and lay out the card before the click, which is aimed at the middle
        // of the button.
        QCoreApplication::processEvents();
        // A known text goes in first, so that neither a leftover from elsewhere nor a copy that
        // did nothing could pass for the account number.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(card->copyButton(QStringLiteral("accountNumber")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123"));
        kit::SnackBar* note = kit::SnackBar::current(f.nav.get());
        QVERIFY(note);
        // The note names what was copied after a translated title, while the clipboard got the
        // bare "123".
        QCOMPARE(note->text(), i18n("copiedTitle") + QStringLiteral(" 123"));
        QVERIFY(note->isVisible());
        // A second copy replaces the note.
        QTest::mouseClick(card->copyButton(QStringLiteral("payee")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ally Tan"));
        // The note is looked up again instead of using the earlier pointer, which may no longer be
        // valid once a new note has taken its place.
        QCOMPARE(kit::SnackBar::current(f.nav.get())->text(), i18n("copiedTitle") + QStringLiteral(" Ally Tan"));
    }

    // A dash of 4 starts at every ninth unit as long as the start lies below the width. For 260
    // the starts run from 0 to 28 * 9 = 252, which makes 29. At 9.0 the second start equals the
    // width and is left out; at 9.5 it fits, and that dash runs on to 13.
    void dashedLine_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("dashes");
        QTest::addColumn<qreal>("lastStart");
        QTest::newRow("the card's width") << 260.0 << 29 << 252.0;
        QTest::newRow("one step") << 9.0 << 1 << 0.0;
        QTest::newRow("a hair over one step") << 9.5 << 2 << 9.0;
        QTest::newRow("no width") << 0.0 << 0 << 0.0;
    }
    void dashedLine()
    {
        QFETCH(qreal, width);
        QFETCH(int, dashes);
        QFETCH(qreal, lastStart);
        // The dashes are worked out from a size alone, so no widget or painter is needed.
        const QList<QLineF> lines = kit::DashedLinePainter::dashes(QSizeF(width, 2));
        QCOMPARE(lines.size(), dashes);
        // With no dashes there is no first or last line to read, so the row for no width ends here
        // and its lastStart is not used.
        if (dashes == 0)
            return;
        QCOMPARE(lines.last().x1(), lastStart);
        QCOMPARE(lines.last().length(), 4.0);  // drawn whole, past the edge if need be
        // The height passed in is 2, so the line runs along the middle, at 1.
        QCOMPARE(lines.first().y1(), 1.0);
    }
};

QTEST_MAIN(TstReportBankCard)
#include "tst_report_bank_card.moc"
