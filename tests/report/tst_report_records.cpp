// The report centre's record tabs as a player uses them: what each tab asks the site for as its
// buttons, chips, the date-range picker and the pager are tapped, what the cards show, and an
// expired session. Local times are those of Kuala Lumpur (UTC+8, no clock changes) unless a test
// says otherwise. The inquiry's first request, a kind applied, a custom range, the transactions
// by kind and time, the transactions and the bets as opened and first applied, the bet card, the
// panel folded by a tap beside it, the refused page moves, a failed page move and the copied
// order number are tried in every layout: records/tst_record_screens.cpp.

#include "report/records_fixture.h"

#include "engine/localization.h"
#include "kit/button.h"
#include "kit/list_view.h"
#include "kit/records/pager_bar.h"
#include "flows/records/order_card.h"
#include "flows/records/record_rows.h"
#include "kit/snack_bar.h"
#include "malaysia_app/components/report/report_records.h"
#include "malaysia_app/components/report/widget/report_record_cards.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "support/range_picks.h"
#include "support/time_zone.h"
#include "util/record_text.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace report_test;

namespace {

QByteArray pageReply(int current, int last, const QByteArray& records)
{
    return R"({"code":0,"message":"","data":{"total":)" + QByteArray::number(last * 10)
        + R"(,"per_page":10,"current_page":)" + QByteArray::number(current) + R"(,"last_page":)"
        + QByteArray::number(last) + R"(,"data":[)" + records + "]}}";
}

// A short answer the tab can take, for steps whose page does not matter.
QByteArray onePage(const QByteArray& records = "") { return pageReply(1, 1, records); }

QColor c(QRgb value) { return QColor::fromRgba(value); }

void click(QWidget* w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QString textOf(QWidget* selector) { return selector ? selector->property("text").toString() : QString(); }
bool greyed(QWidget* selector) { return selector && selector->property("greyed").toBool(); }

QStringList chipTitles(kit::RecordFrame* frame)
{
    QStringList out;
    for (QWidget* chip : frame->chips())
        out << static_cast<kit::FilterChipButton*>(chip)->text();
    return out;
}
void tapChip(kit::RecordFrame* frame, int index) { click(frame->chips().value(index)); }

// The rows of the frame's list.
template <typename Rows>
const Rows* rowsOf(kit::RecordFrame* frame)
{
    return dynamic_cast<const Rows*>(frame->list()->model());
}

// Waits until the tab has taken the answer of its request.
bool settled(kit::RecordFrame* frame)
{
    return QTest::qWaitFor([frame] { return !frame->fetch().busy() && !frame->isWaiting(); }, 5000);
}

using test_support::FakePicker;

kit::PagerBar* pagerOf(kit::RecordFrame* frame) { return qobject_cast<kit::PagerBar*>(frame->pager()); }

}  // namespace

class TstReportRecords : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // ---- the inquiry -------------------------------------------------------------------------

    void orderCard_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QColor>("actualColor");
        QTest::addColumn<bool>("successShown");
        QTest::addColumn<QColor>("statusColor");
        QTest::newRow("a negative amount is white")
            << QByteArray(R"({"status_text":{},"actual_amount":"-10","status":1,"success_time":1715740000})") << c(0xFFFFFFFF) << false
            << c(0xFF70CB45);
        QTest::newRow("a positive amount is red")
            << QByteArray(R"({"status_text":{},"actual_amount":"10","status":3,"success_time":1715740000})") << c(0xFFF3564A) << true
            << c(0xFFC3C3C3);
        QTest::newRow("zero is green") << QByteArray(R"({"status_text":{},"actual_amount":"0","status":2,"success_time":1715740000})")
                                       << c(0xFF39C870) << true << c(0xFF000000);
        // Fault: the unset time was recognised by its text at UTC+8 only.
        QTest::newRow("a success time of 0 is none")
            << QByteArray(R"({"status_text":{},"actual_amount":"0","status":2,"success_time":0})") << c(0xFF39C870) << false
            << c(0xFF000000);
    }
    void orderCard()
    {
        QFETCH(QByteArray, record);
        QFETCH(QColor, actualColor);
        QFETCH(bool, successShown);
        QFETCH(QColor, statusColor);
        for (const QByteArray zone : {"Asia/Kuala_Lumpur", "Europe/Berlin"}) {
            RecordsFixture f;
            f.zone.use(zone);
            f.site.answer("/BankDeposit/view", Reply::json(onePage(record)));
            auto* tab = f.open<ReportPointRecord>();
            QTRY_COMPARE(f.site.count("/BankDeposit/view"), 1);
            QVERIFY(settled(tab->frame()));
            const auto* rows = rowsOf<kit::PointRows>(tab->frame());
            QCOMPARE(rows->rowCount(), 1);
            const auto content = kit::OrderCard::contentOf(rows->record(0), PointRecordType::bankDeposit, "MYR");
            QCOMPARE(c(content.actualColor), actualColor);
            QCOMPARE(content.successTime.has_value(), successShown);
            QCOMPARE(c(record_text::orderStatusColor(rows->record(0).status, record_text::reportOrderOtherStatus)),
                     statusColor);
            // Lines that carry the currency stay; empty ones go with their title.
            QStringList titles;
            for (const auto& row : content.rows)
                titles << row.title;
            QCOMPARE(titles, (QStringList{i18n("requestedDepositAmount"), i18n("transactionFee")}));
            QCOMPARE(content.rows.value(1).value, QStringLiteral(" MYR"));
        }
    }

    // ---- the transactions --------------------------------------------------------------------

    void transactionCard_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QColor>("amountColor");
        QTest::addColumn<int>("lines");
        QTest::newRow("a negative amount is red, no remarks")
            << QByteArray(R"({"amount_type":"Bet","amount":"-10","after_amount":"90","create_date":1715740000})")
            << c(0xFFF3564A) << 4;
        QTest::newRow("a positive amount is green, both remarks")
            << QByteArray(R"({"amount":"10","remark_key_lang":"Bonus","remark":"May"})") << c(0xFF39C870) << 6;
        QTest::newRow("zero is black, an empty remark key is left out")
            << QByteArray(R"({"amount":"0","remark_key_lang":""})") << c(0xFF000000) << 4;
    }
    void transactionCard()
    {
        QFETCH(QByteArray, record);
        QFETCH(QColor, amountColor);
        QFETCH(int, lines);
        RecordsFixture f;
        f.site.answer("/Transaction/list", Reply::json(onePage(record)));
        auto* tab = f.open<ReportTradeRecord>();
        click(tab->frame()->applyButton());
        QTRY_COMPARE(f.site.count("/Transaction/list"), 1);
        QVERIFY(settled(tab->frame()));
        const auto content = ReportTradeRecordCard::contentOf(rowsOf<kit::TransRows>(tab->frame())->record(0));
        QCOMPARE(content.size(), lines);
        QCOMPARE(content.value(0).left, i18n("tranTypeTitle"));
        for (const auto& line : content)
            if (line.left == i18n("tranAmtTitle"))
                QCOMPARE(c(line.rightColor), amountColor);
    }

    // ---- the bets ------------------------------------------------------------------------------

    // ---- the pager and the failures ----------------------------------------------------------

    void anExpiredSessionEndsTheSession()
    {
        RecordsFixture f;
        f.site.answer("/BankDeposit/view", Reply::json(R"({"code":401,"message":"token"})", 401));
        auto* tab = f.open<ReportPointRecord>();
        QTRY_COMPARE(f.site.count("/BankDeposit/view"), 1);
        QTRY_VERIFY(f.onTop<DialogBunnyGirl>());
        QVERIFY(!tab->frame()->isWaiting());
        QVERIFY(!AuthManager::instance().isLogin());
        auto* box = f.onTop<DialogBunnyGirl>();
        QCOMPARE(box->message(), i18n("authOutOfDate"));
        QCOMPARE(box->title(), std::optional<QString>(i18n("sessionExpiredTitle")));
        QTest::keyClick(f.nav.get(), Qt::Key_Escape);
        QVERIFY(f.onTop<DialogBunnyGirl>());  // not dismissible
    }

    // ---- the date-range picker ---------------------------------------------------------------

    void thePickerChoosesDaysWithinItsOffer()
    {
        RecordsFixture f;
        auto* tab = f.open<ReportTradeRecord>();
        kit::RecordFrame* frame = tab->frame();
        click(frame->kindButton());
        QTRY_COMPARE(frame->chips().size(), 2);
        tapChip(frame, 1);
        click(frame->timeButton());
        QSignalSpy picked(frame, &kit::RecordFrame::rangePicked);
        tapChip(frame, 4);
        QTRY_VERIFY(kit::DateRangePicker::current(frame));
        kit::DateRangePicker* picker = kit::DateRangePicker::current(frame);
        QCOMPARE(picker->offer().firstDay, QDate(2024, 3, 16));
        QCOMPARE(picker->titleText(), QStringLiteral("2024-05-08 ~ 2024-05-15"));

        // A day after today cannot be chosen; two taps choose a range.
        QVERIFY(!picker->canChoose(QDate(2024, 5, 16)));
        for (QDate day : {QDate(2024, 5, 16), QDate(2024, 5, 2), QDate(2024, 5, 6)}) {
            const QRect box = picker->dayRect(day);
            if (box.isEmpty())
                continue;
            QWidget* target = picker->childAt(box.center());
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(picker, box.center()));
        }
        QCOMPARE(picker->titleText(), QStringLiteral("2024-05-02 ~ 2024-05-06"));
        click(picker->okButton());
        QTRY_COMPARE(picked.size(), 1);
        QTRY_VERIFY(!kit::DateRangePicker::current(frame));
        QCOMPARE(textOf(frame->timeButton()), QStringLiteral("2024-05-02 ~ 2024-05-06"));

        // Cancel keeps the range.
        tapChip(frame, 4);
        QTRY_VERIFY(kit::DateRangePicker::current(frame));
        click(kit::DateRangePicker::current(frame)->cancelButton());
        QTRY_COMPARE(picked.size(), 2);
        QCOMPARE(textOf(frame->timeButton()), QStringLiteral("2024-05-02 ~ 2024-05-06"));
    }

    // Ranges follow the calendar of the device's zone: on the day Berlin's clocks go forward,
    // today is 23 hours long.
    void todayOnAClockChangeDay()
    {
        RecordsFixture f;
        f.zone.use("Europe/Berlin");
        f.site.answer("/BankDeposit/view", Reply::json(onePage()));
        const qint64 noon = QDateTime(QDate(2024, 3, 31), QTime(12, 0)).toSecsSinceEpoch();
        auto* tab = f.open<ReportPointRecord>(noon);
        QTRY_COMPARE(f.site.count("/BankDeposit/view"), 1);
        QCOMPARE(f.lastTarget("/BankDeposit/view"), QStringLiteral("/BankDeposit/view?page=1&start=1711839600&end=1711922399"));
        QVERIFY(settled(tab->frame()));
    }

    // The report centre lists the three tabs and makes them when chosen.
    void theReportCentreShowsTheTabs()
    {
        RecordsFixture f;
        f.everyTab();
        f.site.answer("/BankDeposit/view", Reply::json(onePage()));
        ReportDialog* dialog = f.openDialog(report_tab::inquiry);
        QVERIFY(qobject_cast<ReportPointRecord*>(dialog->tabView()));
        QTRY_COMPARE(f.site.count("/BankDeposit/view"), 1);
        for (int i = 0; i < dialog->items().size(); ++i) {
            if (dialog->items().at(i).id == report_tab::tradeRecord) {
                dialog->changeIndex(i);
                QVERIFY(qobject_cast<ReportTradeRecord*>(dialog->tabView()));
            } else if (dialog->items().at(i).id == report_tab::betRecord) {
                dialog->changeIndex(i);
                QVERIFY(qobject_cast<ReportBetRecord*>(dialog->tabView()));
            }
        }
    }
};

QTEST_MAIN(TstReportRecords)
#include "tst_report_records.moc"
