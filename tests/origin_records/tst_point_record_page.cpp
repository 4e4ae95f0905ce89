// The default layout's deposit and withdrawal inquiry as a player uses it: the type and time
// buttons with their unfolding panel, the quick ranges, what the order cards show in the default
// look, and the page among the default pages. Its first request, a type applied, a custom range,
// the pager's refused moves, a failed page move and the copied order number are tried in every
// layout: records/tst_record_screens.cpp.

#include "origin_records/records_fixture.h"

#include "component/origin_style.h"
#include "flows/records/order_card.h"
#include "flows/records/record_rows.h"
#include "pages/origin_page_table.h"
#include "pages/point_record_page.h"

#include <QSignalSpy>

using namespace records_test;

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

const kit::PointRows* rowsOf(kit::RecordFrame* frame)
{
    return dynamic_cast<const kit::PointRows*>(frame->list()->model());
}

// The page opened and its first page taken.
PointRecordPage* openAndSettle(Fixture& f)
{
    auto* page = f.open<PointRecordPage>();
    if (!QTest::qWaitFor([&f] { return f.site.count("/BankDeposit/view") == 1; }, 5000) || !settled(page->frame()))
        return nullptr;
    return page;
}

}  // namespace

class TstPointRecordPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // The type button opens its options and a second tap folds them; the time button then swaps
    // in the time options, leaving the panel open.
    void theHeaderButtons()
    {
        Fixture f;
        f.site.answer("/BankDeposit/view", Reply::json(pageReply(1, 1)));
        auto* page = openAndSettle(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        QVERIFY(showsEmptyView(frame));
        click(frame->kindButton());
        QTRY_COMPARE(frame->panelFraction(), 1.0);
        QCOMPARE(chipTitles(frame), (QStringList{i18n("bankDepositTypeTitle"), i18n("depositTypeTitle"),
                                                 i18n("withdrawTypeTitle")}));
        click(frame->kindButton());
        QTRY_COMPARE(frame->panelFraction(), 0.0);
        click(frame->kindButton());
        click(frame->timeButton());
        QTRY_COMPARE(frame->panelFraction(), 1.0);
        QCOMPARE(frame->fetch().filter().panel().chipType(), kit::BetChipType::time);
        QCOMPARE(chipTitles(frame), (QStringList{i18n("todayTitle"), i18n("yesterDayTitle"), i18n("thisweekTitle"),
                                                 i18n("lastweekTitle"), i18n("customTitle")}));
    }

    // The quick ranges are whole days: this week runs from Monday's midnight (it used to start
    // at the time of day the player chose it, losing Monday's earlier orders) to Sunday 23:59:59.
    void quickRangesAreWholeDays_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<QString>("query");
        QTest::newRow("yesterday") << 1 << "start=1715616000&end=1715702399";
        QTest::newRow("this week") << 2 << "start=1715529600&end=1716134399";
        QTest::newRow("last week") << 3 << "start=1714924800&end=1715529599";
    }
    void quickRangesAreWholeDays()
    {
        QFETCH(int, chip);
        QFETCH(QString, query);
        Fixture f;
        f.site.answer("/BankDeposit/view", Reply::json(pageReply(1, 1)));
        auto* page = openAndSettle(f);
        QVERIFY(page);
        click(page->frame()->timeButton());
        tapChip(page->frame(), chip);
        click(page->frame()->applyButton());
        QTRY_COMPARE(f.site.count("/BankDeposit/view"), 2);
        QCOMPARE(f.lastTarget("/BankDeposit/view"), QStringLiteral("/BankDeposit/view?page=1&") + query);
    }

    // ---- the card ------------------------------------------------------------------------------

    // The default look: a processed withdrawal shows its success time in white on the dark strip
    // and a paid status in black; other statuses are grey.
    void cardLook_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("successShown");
        QTest::addColumn<QColor>("statusColor");
        QTest::newRow("paid, with its success time")
            << paidWithdrawal << true << c(0xFF000000);
        QTest::newRow("done") << QByteArray(R"({"status_text":{},"status":1,"success_time":0})") << false
                              << c(0xFF70CB45);
        QTest::newRow("refused is grey")
            << QByteArray(R"({"status_text":{},"status":3,"success_time":1715743600})") << true << c(0xFF9E9E9E);
    }
    void cardLook()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, successShown);
        QFETCH(QColor, statusColor);
        Fixture f;
        f.site.answer("/BankDeposit/view", Reply::json(pageReply(1, 1, record)));
        auto* page = openAndSettle(f);
        QVERIFY(page);
        const auto* rows = rowsOf(page->frame());
        QCOMPARE(rows->rowCount(), 1);
        auto* card = qobject_cast<kit::OrderCard*>(originStyles().recordLooks.orders.pointCard(page));
        QVERIFY(card);
        const auto content = kit::OrderCard::contentOf(rows->record(0), PointRecordType::withdrawal, "PHP",
                                                       card->look().otherStatus);
        QCOMPARE(content.successTime.has_value(), successShown);
        QCOMPARE(c(content.statusColor), statusColor);
        QCOMPARE(card->look().successTime, c(0xFFFFFFFF));
        QCOMPARE(card->look().muted, c(0xFF9E9E9E));
    }

    void thePageIsPluggedIn()
    {
        Fixture f;
        std::unique_ptr<QWidget> page(origin_pages::makePage(default_routes::Page::pointRecord));
        QVERIFY(qobject_cast<PointRecordPage*>(page.get()));
    }

    // Pictures at phone and tablet sizes, for a person to look at.
    void pictures()
    {
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            Fixture f(size);
            f.site.answer("/BankDeposit/view", Reply::json(pageReply(1, 3, bankDeposit + "," + bankDeposit)));
            f.site.answer("/Withdrawal/view", Reply::json(pageReply(1, 1, paidWithdrawal)));
            auto* page = openAndSettle(f);
            QVERIFY(page);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("point_record_list")));
            click(page->frame()->timeButton());
            QTRY_COMPARE(page->frame()->panelFraction(), 1.0);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("point_record_panel")));
            click(page->frame()->kindButton());
            tapChip(page->frame(), 2);
            click(page->frame()->applyButton());
            QTRY_COMPARE(f.site.count("/Withdrawal/view"), 1);
            QVERIFY(settled(page->frame()));
            QTRY_COMPARE(page->frame()->panelFraction(), 0.0);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("point_record_withdrawal")));
        }
    }
};

QTEST_MAIN(TstPointRecordPage)
#include "tst_point_record_page.moc"
