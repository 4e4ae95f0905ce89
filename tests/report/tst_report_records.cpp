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

// Whether `w` lies whole inside every widget that holds it, up to `within`: none of it cut off.
bool wholeOnScreen(QWidget* w, QWidget* within)
{
    QRect shown = w->rect();
    for (QWidget* at = w; at != within && at->parentWidget(); at = at->parentWidget())
        shown = shown.translated(at->pos()) & at->parentWidget()->rect();
    return shown.size() == w->size();
}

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

    // Fault: on a site with many game platforms the open panel and the list wanted more than the
    // card's height; the list was laid over the panel's foot, its cards hid the later chips and
    // took the tap meant for Apply, and the bets of the platform shown before stayed. With no list
    // yet, the list's empty ground lay over Apply. Every tap here goes through the window, to whatever lies on top where the
    // player taps. Chips past the panel's height limit are cut off (the panel does not scroll).
    void applyOnTheOpenPanelLoadsTheChosenPlatform_data()
    {
        QTest::addColumn<bool>("listed");  // whether a page is listed when the panel opens
        QTest::addColumn<int>("platforms");
        QTest::newRow("bets listed") << true << 22;
        QTest::newRow("no list yet") << false << 22;
        QTest::newRow("no list yet, more chips than the panel holds") << false << 40;
    }
    void applyOnTheOpenPanelLoadsTheChosenPlatform()
    {
        QFETCH(bool, listed);
        QFETCH(int, platforms);
        RecordsFixture f;
        f.everyTab();
        QStringList names{"Rich88", "JILI", "Fa Chai", "JDB", "PlayStar", "AE Gaming", "PG Soft",
                          "King Maker", "Microgaming", "Pragmatic Play", "Spadegaming", "Habanero",
                          "CQ9", "Mega888", "918Kiss", "Joker", "Evolution", "AE Sexy", "Dream Gaming", "Ezugi"};
        while (names.size() < platforms)
            names << QStringLiteral("Provider %1").arg(names.size() + 1);
        QByteArray list;
        for (int i = 0; i < names.size(); ++i)
            list += (i ? "," : "") + QStringLiteral(R"({"game_id":%1,"title_text":{"en":"%2"}})")
                                         .arg(100 + i).arg(names.at(i)).toUtf8();
        f.site.answer("/Game/gamePlatform", Reply::json(R"({"code":0,"message":"","data":[)" + list + "]}"));
        const auto bets = [](int platform, const QByteArray& game) {
            QByteArray rows;
            for (int i = 0; i < 10; ++i)
                rows += (i ? "," : "") + QStringLiteral(R"({"order_id":"B%1%2","game_platform_id":%1,"game_name":"%3",)"
                                                        R"("bet_time":1715740000,"status":1,"reward_time":1715740100,"status_text":{"en":"Settled"},)"
                                                        R"("total_bet":"1.00","payout":"3.00","winlost":"2.00"})")
                                             .arg(platform).arg(i).arg(QString::fromUtf8(game)).toUtf8();
            return pageReply(1, 5, rows);
        };
        f.site.answer("/History/list", Reply::json(bets(100, "Crystal Spins")));

        ReportDialog* dialog = f.openDialog(report_tab::betRecord);
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        auto* tab = qobject_cast<ReportBetRecord*>(dialog->tabView());
        QVERIFY(tab);
        kit::RecordFrame* frame = tab->frame();
        QTRY_VERIFY(tab->records().filter().platforms().has_value());
        QWidget* window = f.nav.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // What lies on top where the player sees the middle of `target`.
        const auto onTop = [window](QWidget* target) -> QString {
            const QPoint at = target->mapTo(window, target->rect().center());
            QWidget* hit = window->childAt(at);
            if (hit == target || target->isAncestorOf(hit))
                return QString();
            return hit ? QString::fromLatin1(hit->metaObject()->className()) + "/" + hit->objectName()
                       : QStringLiteral("nothing");
        };
        const auto tapOnScreen = [window](QWidget* target) {
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
        };

        if (listed) {
            frame->tapApply();
            QTRY_COMPARE(f.site.count("/History/list"), 1);
            QVERIFY(settled(frame));
            QTRY_COMPARE(frame->panelFraction(), 0.0);
            QVERIFY(frame->fetch().hasRecords());
        }
        QCOMPARE(onTop(frame->kindButton()), QString());
        tapOnScreen(frame->kindButton());
        QTRY_COMPARE(frame->panelFraction(), 1.0);
        QCOMPARE(chipTitles(frame).size(), names.size() + 1);
        // The panel lies above the list: no card over a chip that is not cut off, nor over Apply,
        // which lies whole inside the card.
        QVERIFY(wholeOnScreen(frame->applyButton(), frame));
        QCOMPARE(onTop(frame->applyButton()), QString());
        QVERIFY(wholeOnScreen(frame->chips().at(2), frame));
        int whole = 0;
        for (QWidget* chip : frame->chips()) {
            if (!wholeOnScreen(chip, frame))
                continue;
            ++whole;
            QCOMPARE(onTop(chip), QString());
        }
        QVERIFY(whole > 20);
        tapOnScreen(frame->chips().at(2));
        QTRY_COMPARE(textOf(frame->kindButton()), QStringLiteral("JILI"));
        f.site.answer("/History/list", Reply::json(bets(101, "Golden Empire")));
        const int before = f.site.count("/History/list");
        QCOMPARE(onTop(frame->applyButton()), QString());
        tapOnScreen(frame->applyButton());
        QTRY_COMPARE(f.site.count("/History/list"), before + 1);
        QCOMPARE(f.lastTarget("/History/list"), QStringLiteral("/History/list?game_platform_id=101&range=0"));
        QVERIFY(settled(frame));
        QTRY_COMPARE(frame->panelFraction(), 0.0);
        const auto* rows = rowsOf<kit::BetRows>(frame);
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), 10);
        for (const BetRecord& bet : rows->records())
            QCOMPARE(bet.gamePlatformId, qint64(101));
    }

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
