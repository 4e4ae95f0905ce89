// The record screens as a player uses them in each layout, against a scripted site: the inquiry
// that asks for today's bank deposits once drawn, a kind that shows only once applied, a custom
// range that covers its last day, the transactions and the bets as opened and as first applied,
// the transactions by kind, quick range, page and custom range, the panel folded by a tap beside
// it and not by a press that slides off, what a bet's card shows, the page moves a single page
// refuses, a failed page move that keeps the cards and the filter, and the order number copied
// from a card. The rows are the layouts: "my", the report centre's record tabs; "origin", the
// default layout's record pages.

#include "records/record_screen.h"

#include "engine/localization.h"
#include "flows/records/record_rows.h"
#include "kit/list_view.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"

#include <QClipboard>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;
using record_screens::Kind;
using record_screens::RecordScreen;
using records_test::bankDeposit;
using records_test::chipTitles;
using records_test::click;
using records_test::greyed;
using records_test::pageReply;
using records_test::paidWithdrawal;
using records_test::settled;
using records_test::tapChip;
using records_test::textOf;
using test_support::Reply;
using test_support::requestsUnderWay;

namespace {

// What a card paints, kept: each text with the box of its line, and each rectangle outlined.
class PaintLog : public QPaintDevice {
public:
    explicit PaintLog(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    struct Text {
        QString text;
        QRectF box;  // from the ascent to the descent of its line
    };
    QList<Text> texts() const { return engine_.texts; }
    QList<QRectF> rects() const { return engine_.rects; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawRects(const QRectF* list, int count) override
        {
            for (int i = 0; i < count; ++i)
                rects.append(painter()->transform().mapRect(list[i]));
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.append({item.text(), painter()->transform().mapRect(box)});
        }
        QList<Text> texts;
        QList<QRectF> rects;
    };
    QSize size_;
    mutable Engine engine_;
};

const QByteArray refusedWithdrawal = R"({"order_id":"W1","amount":"50","status":3,"status_text":{"en":"Refused"}})";

QColor c(QRgb value) { return QColor::fromRgba(value); }

const kit::PointRows* pointRowsOf(kit::RecordFrame* frame)
{
    return dynamic_cast<const kit::PointRows*>(frame->list()->model());
}

// Whether the list shows that there are no records, without a pager: the empty view with `text`,
// or, where the layout has no empty view (`text` ""), the list alone.
bool showsNoRecords(kit::RecordFrame* frame, const QString& text)
{
    if (text.isEmpty())
        return !frame->emptyView() && frame->list()->isVisibleTo(frame) && !frame->pager();
    return records_test::showsEmptyView(frame) && frame->emptyView()->findChild<QLabel*>()->text() == text;
}

// The inquiry opened and its first page of bank deposits taken.
kit::RecordFrame* openInquiry(RecordScreen& s)
{
    kit::RecordFrame* frame = s.open(Kind::points);
    if (!QTest::qWaitFor([&s] { return s.site().count("/BankDeposit/view") == 1; }, 5000) || !settled(frame))
        return nullptr;
    return frame;
}

// The screen of `kind` opened, its choices (the kinds, the platforms) come.
kit::RecordFrame* openWithChoices(RecordScreen& s, Kind kind)
{
    kit::RecordFrame* frame = s.open(kind);
    const auto came = [&s, kind] {
        if (kind == Kind::bets)
            return s.bets()->filter().platforms().has_value();
        return kind != Kind::transactions || s.transactions()->filter().kinds().size() > 1;
    };
    if (!QTest::qWaitFor(came, 5000))
        return nullptr;
    return frame;
}

// The screens whose options unfold in a panel over the list, a row a layout: the bets of the
// default pages, the transactions of the report centre.
void screensWithPanels()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("secondTapFolds");  // a second tap on the kind button
    QTest::newRow("my, transactions") << QStringLiteral("my") << Kind::transactions << QByteArray("/Transaction/list")
                                      << true;
    QTest::newRow("origin, bets") << QStringLiteral("origin") << Kind::bets << QByteArray("/History/list") << false;
}

}  // namespace

class TstRecordScreens : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // Once drawn, the inquiry asks for today's bank deposits, from local midnight to 23:59:59,
    // with the waiting box up while the request runs.
    void theInquiryOpensOnTodaysBankDeposits_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");  // the page's own; a tab has none of its own
        QTest::newRow("my") << QStringLiteral("my") << QString();
        QTest::newRow("origin") << QStringLiteral("origin") << i18n("depositAndWithdrawalInquiryTitle");
    }
    void theInquiryOpensOnTodaysBankDeposits()
    {
        QFETCH(QString, layout);
        QFETCH(QString, title);
        RecordScreen s(layout);
        s.site().hold("/BankDeposit/view");
        s.site().answer("/BankDeposit/view", Reply::json(pageReply(1, 1, bankDeposit)));
        kit::RecordFrame* frame = s.open(Kind::points);
        QCOMPARE(s.title(), title);
        QTRY_COMPARE(s.site().waiting("/BankDeposit/view"), 1);
        QVERIFY(frame->isWaiting());
        QCOMPARE(s.site().targets("/BankDeposit/view"),
                 QStringList{"/BankDeposit/view?page=1&start=1715702400&end=1715788799"});
        QCOMPARE(textOf(frame->kindButton()), i18n("bankDepositTypeTitle"));
        QCOMPARE(textOf(frame->timeButton()), i18n("todayTitle"));
        QVERIFY(!greyed(frame->timeButton()));

        s.site().release("/BankDeposit/view");
        QVERIFY(settled(frame));
        QCOMPARE(pointRowsOf(frame)->rowCount(), 1);
        QVERIFY(s.pager());
        QCOMPARE(s.site().paths().count("/BankDeposit/view"), 1);
        QVERIFY(!s.messageOnTop());
    }

    // A kind chosen without Apply changes the header and the next request, never the cards on
    // screen; Apply asks for the withdrawals from page 1, the cards then show withdrawals and
    // the panel folds.
    void aKindShowsOnlyOnceApplied_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QByteArray>("withdrawal");
        QTest::addColumn<QString>("currency");
        QTest::newRow("my") << QStringLiteral("my") << refusedWithdrawal << QStringLiteral("MYR");
        QTest::newRow("origin") << QStringLiteral("origin") << paidWithdrawal << QStringLiteral("PHP");
    }
    void aKindShowsOnlyOnceApplied()
    {
        QFETCH(QString, layout);
        QFETCH(QByteArray, withdrawal);
        QFETCH(QString, currency);
        RecordScreen s(layout);
        s.site().answer("/BankDeposit/view", Reply::json(pageReply(1, 1, bankDeposit)));
        s.site().answer("/Withdrawal/view", Reply::json(pageReply(1, 1, withdrawal)));
        kit::RecordFrame* frame = openInquiry(s);
        QVERIFY(frame);

        click(frame->kindButton());
        QTRY_COMPARE(frame->panelFraction(), 1.0);
        QCOMPARE(chipTitles(frame), (QStringList{i18n("bankDepositTypeTitle"), i18n("depositTypeTitle"),
                                                 i18n("withdrawTypeTitle")}));
        tapChip(frame, 2);
        QCoreApplication::processEvents();
        QCOMPARE(textOf(frame->kindButton()), i18n("withdrawTypeTitle"));
        QCOMPARE(frame->panelFraction(), 1.0);  // the panel stays open
        const auto* rows = pointRowsOf(frame);
        QCOMPARE(rows->record(0).orderId, std::optional<QString>("D1"));
        auto shown = kit::OrderCard::contentOf(rows->record(0), rows->source().shownKind(), currency);
        QCOMPARE(shown.actualLabel, i18n("actualDepositaAmount"));
        QCOMPARE(shown.rows.value(1).title, i18n("bankName"));
        QCOMPARE(s.site().count("/Withdrawal/view"), 0);

        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/Withdrawal/view"), 1);
        QVERIFY(settled(frame));
        QCOMPARE(s.site().lastTarget("/Withdrawal/view"),
                 QStringLiteral("/Withdrawal/view?page=1&start=1715702400&end=1715788799"));
        QCOMPARE(rows->record(0).orderId, std::optional<QString>("W1"));
        shown = kit::OrderCard::contentOf(rows->record(0), rows->source().shownKind(), currency);
        QCOMPARE(shown.orderId, QStringLiteral("W1"));
        QCOMPARE(shown.actualLabel, i18n("ActualWithdrawalAmount"));
        QTRY_COMPARE(frame->panelFraction(), 0.0);  // a page folds the panel
    }

    // Fault: a custom range was sent with its end at the last day's midnight, losing that day's
    // orders. It covers its last day to its last second; a picker closed without a choice, before
    // a range was chosen or after, changes nothing.
    void aCustomRangeCoversItsLastDay_data() { test_support::layoutRows(); }
    void aCustomRangeCoversItsLastDay()
    {
        QFETCH(QString, layout);
        RecordScreen s(layout);
        s.site().answer("/BankDeposit/view", Reply::json(pageReply(1, 1)));
        kit::RecordFrame* frame = openInquiry(s);
        QVERIFY(frame);
        test_support::FakePicker picker;
        frame->setRangePick(picker.pick());
        QSignalSpy picked(frame, &kit::RecordFrame::rangePicked);

        click(frame->timeButton());
        QCOMPARE(chipTitles(frame), (QStringList{i18n("todayTitle"), i18n("yesterDayTitle"), i18n("thisweekTitle"),
                                                 i18n("lastweekTitle"), i18n("customTitle")}));
        // Cancelled before any range: nothing changes.
        tapChip(frame, 4);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picker.offered->firstDay, QDate(2024, 3, 16));  // 60 days before now
        QCOMPARE(picker.offered->lastDay, QDate(2024, 5, 15));
        QCOMPARE(picker.offered->initialFirst, QDate(2024, 5, 15));
        QCOMPARE(textOf(frame->timeButton()), i18n("todayTitle"));

        picker.answer = kit::DayRange{QDate(2024, 5, 1), QDate(2024, 5, 5)};
        tapChip(frame, 4);
        QTRY_COMPARE(picked.size(), 2);
        QCOMPARE(picker.offered->firstDay, QDate(2024, 3, 16));
        QCOMPARE(picker.offered->lastDay, QDate(2024, 5, 15));
        QCOMPARE(textOf(frame->timeButton()), QStringLiteral("2024-05-01 ~ 2024-05-05"));

        // Cancelled after a range: the range stays.
        picker.answer.reset();
        tapChip(frame, 4);
        QTRY_COMPARE(picked.size(), 3);
        QCOMPARE(textOf(frame->timeButton()), QStringLiteral("2024-05-01 ~ 2024-05-05"));
        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/BankDeposit/view"), 2);
        QCOMPARE(s.site().lastTarget("/BankDeposit/view"),
                 QStringLiteral("/BankDeposit/view?page=1&start=1714492800&end=1714924799"));
    }

    // Opening asks for the kinds alone and lists nothing before Apply; the time button is grey
    // while "All" is chosen, and a tap on it says why and opens nothing. Apply with "All" sends
    // today's quick range and neither a kind nor a page.
    void theTransactionsOpenOnAllAndToday_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("empty");  // the empty list's text; "" where the list shows alone
        QTest::newRow("my") << QStringLiteral("my") << QString() << QStringList{i18n("allTitle"), "Deposit"}
                            << QString();
        QTest::newRow("origin") << QStringLiteral("origin") << i18n("trRecordTitle")
                                << QStringList{i18n("allTitle"), "Deposit", "Withdrawal fee"} << i18n("noTransRecord");
    }
    void theTransactionsOpenOnAllAndToday()
    {
        QFETCH(QString, layout);
        QFETCH(QString, title);
        QFETCH(QStringList, kinds);
        QFETCH(QString, empty);
        RecordScreen s(layout);
        kit::RecordFrame* frame = s.open(Kind::transactions);
        QCOMPARE(s.title(), title);
        QTRY_COMPARE(s.site().count("/Transaction/showamountstype"), 1);
        QCOMPARE(s.site().count("/Transaction/list"), 0);  // nothing is listed before Apply
        QVERIFY(showsNoRecords(frame, empty));
        QCOMPARE(textOf(frame->kindButton()), i18n("allTitle"));
        QCOMPARE(textOf(frame->timeButton()), i18n("todayTitle"));
        QVERIFY(greyed(frame->timeButton()));
        click(frame->timeButton());
        QCOMPARE(s.note(), i18n("timeDisabledWarning"));
        QCOMPARE(frame->panelFraction(), 0.0);
        QVERIFY(!frame->fetch().filter().panel().isOpen());

        s.site().answer("/Transaction/list", Reply::json(pageReply(1, 1)));
        click(frame->kindButton());
        QTRY_COMPARE(chipTitles(frame), kinds);
        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/Transaction/list"), 1);
        QCOMPARE(s.site().lastTarget("/Transaction/list"), QStringLiteral("/Transaction/list?quick_select=today"));
        QVERIFY(settled(frame));
        QVERIFY(!frame->pager());  // an empty page has neither cards nor pager
        QCOMPARE(frame->chipsHeightLimit(), 380);
    }

    // A kind and a quick range applied send both; pages move with that choice. A custom range
    // sends its days and no quick range, the time button reading them; "All" then takes the time
    // back to today, greyed, and sends today again, the stored range ignored.
    void theTransactionsByKindAndTime_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("rangeWidth");  // the time button's once a range is chosen; 0: as it was
        QTest::newRow("my") << QStringLiteral("my") << 0;
        QTest::newRow("origin") << QStringLiteral("origin") << 200;
    }
    void theTransactionsByKindAndTime()
    {
        QFETCH(QString, layout);
        QFETCH(int, rangeWidth);
        RecordScreen s(layout);
        s.site().answer("/Transaction/list", Reply::json(pageReply(1, 3, R"({"amount":"-5"},{"amount":"5"})")));
        kit::RecordFrame* frame = openWithChoices(s, Kind::transactions);
        QVERIFY(frame);
        click(frame->kindButton());
        tapChip(frame, 1);
        QCoreApplication::processEvents();
        QCOMPARE(textOf(frame->kindButton()), QStringLiteral("Deposit"));
        QVERIFY(!greyed(frame->timeButton()));
        click(frame->timeButton());
        QCOMPARE(chipTitles(frame), (QStringList{i18n("todayTitle"), i18n("yesterDayTitle"), i18n("thisweekTitle"),
                                                 i18n("lastweekTitle"), i18n("customTitle")}));
        tapChip(frame, 1);  // yesterday
        QCoreApplication::processEvents();
        QCOMPARE(textOf(frame->timeButton()), i18n("yesterDayTitle"));
        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/Transaction/list"), 1);
        QVERIFY(settled(frame));
        QCOMPARE(s.site().lastTarget("/Transaction/list"),
                 QStringLiteral("/Transaction/list?amounts_type_id=7&quick_select=yesterday"));
        QCOMPARE(frame->chipsHeightLimit(), 325);

        kit::PagerBar* pager = s.pager();
        QVERIFY(pager);
        click(pager->button(kit::PagerBar::Icon::next));
        QTRY_COMPARE(s.site().count("/Transaction/list"), 2);
        QCOMPARE(s.site().lastTarget("/Transaction/list"),
                 QStringLiteral("/Transaction/list?page=2&amounts_type_id=7&quick_select=yesterday"));

        QVERIFY(settled(frame));
        test_support::FakePicker picker;
        picker.answer = kit::DayRange{QDate(2024, 5, 1), QDate(2024, 5, 5)};
        frame->setRangePick(picker.pick());
        QSignalSpy picked(frame, &kit::RecordFrame::rangePicked);
        click(frame->timeButton());
        tapChip(frame, 4);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picker.offered->firstDay, QDate(2024, 3, 16));  // 60 days back
        QCOMPARE(picker.offered->lastDay, QDate(2024, 5, 15));
        QCOMPARE(picker.offered->initialFirst, QDate(2024, 5, 8));  // the last seven days
        QCOMPARE(picker.offered->initialLast, QDate(2024, 5, 15));
        QCOMPARE(textOf(frame->timeButton()), QStringLiteral("2024-05-01 ~ 2024-05-05"));
        if (rangeWidth)
            QCOMPARE(frame->timeButton()->width(), rangeWidth);
        for (QWidget* chip : frame->chips())
            QVERIFY(!static_cast<kit::FilterChipButton*>(chip)->isSelected());
        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/Transaction/list"), 3);
        QCOMPARE(s.site().lastTarget("/Transaction/list"),
                 QStringLiteral("/Transaction/list?amounts_type_id=7&start=2024-05-01&end=2024-05-05"));

        QVERIFY(settled(frame));
        click(frame->kindButton());
        tapChip(frame, 0);
        QCoreApplication::processEvents();
        QCOMPARE(textOf(frame->timeButton()), i18n("todayTitle"));
        QVERIFY(greyed(frame->timeButton()));
        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/Transaction/list"), 4);
        QCOMPARE(s.site().lastTarget("/Transaction/list"), QStringLiteral("/Transaction/list?quick_select=today"));
    }

    // The bets: opening asks for the platforms alone. With "All" chosen the time button is grey:
    // a tap says why and opens nothing. A platform and a time range, applied, send both, never a
    // page, and fold the panel; "All" again takes the range back to today, greyed, and sends
    // neither. A choice alone sends nothing.
    void theBetsByPlatformAndTime_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("platform");  // the chip chosen
        QTest::addColumn<QString>("platformTitle");
        QTest::addColumn<int>("range");  // the chip chosen
        QTest::addColumn<QString>("rangeTitle");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("empty");  // the empty list's text; "" where the list shows alone
        QTest::newRow("my") << QStringLiteral("my") << QString() << 1 << "Joker" << 3 << i18n("thisMonthTitle")
                            << "game_platform_id=12&range=3" << QString();
        QTest::newRow("origin") << QStringLiteral("origin") << i18n("betRecordTitle") << 2 << "PG Soft" << 4
                                << i18n("lastMonthTitle") << "game_platform_id=15&range=4" << i18n("nobetRecordTitle");
    }
    void theBetsByPlatformAndTime()
    {
        QFETCH(QString, layout);
        QFETCH(QString, title);
        QFETCH(int, platform);
        QFETCH(QString, platformTitle);
        QFETCH(int, range);
        QFETCH(QString, rangeTitle);
        QFETCH(QString, query);
        QFETCH(QString, empty);
        RecordScreen s(layout);
        s.site().answer("/History/list", Reply::json(pageReply(1, 1)));
        kit::RecordFrame* frame = s.open(Kind::bets);
        QCOMPARE(s.title(), title);
        QTRY_COMPARE(s.site().count("/Game/gamePlatform"), 1);
        QTRY_VERIFY(s.bets()->filter().platforms().has_value());
        QCOMPARE(s.site().count("/History/list"), 0);
        QVERIFY(showsNoRecords(frame, empty));
        QCOMPARE(textOf(frame->kindButton()), i18n("allTitle"));
        QCOMPARE(textOf(frame->timeButton()), i18n("todayTitle"));
        QVERIFY(greyed(frame->timeButton()));
        QVERIFY(!greyed(frame->kindButton()));
        click(frame->timeButton());
        QCOMPARE(s.note(), i18n("timeDisabledWarning"));
        QVERIFY(!frame->fetch().filter().panel().isOpen());
        QCOMPARE(frame->panelFraction(), 0.0);

        click(frame->kindButton());
        QTRY_COMPARE(chipTitles(frame), (QStringList{i18n("allTitle"), "Joker", "PG Soft"}));
        tapChip(frame, platform);
        QCoreApplication::processEvents();
        QCOMPARE(textOf(frame->kindButton()), platformTitle);
        QVERIFY(!greyed(frame->timeButton()));
        click(frame->timeButton());
        QCOMPARE(chipTitles(frame), (QStringList{i18n("todayTitle"), i18n("thisweekTitle"), i18n("lastweekTitle"),
                                                 i18n("thisMonthTitle"), i18n("lastMonthTitle")}));
        tapChip(frame, range);
        QCoreApplication::processEvents();
        QCOMPARE(textOf(frame->timeButton()), rangeTitle);
        QCOMPARE(s.site().count("/History/list"), 0);  // a choice sends nothing
        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/History/list"), 1);
        QCOMPARE(s.site().lastTarget("/History/list"), QStringLiteral("/History/list?") + query);
        QVERIFY(settled(frame));
        QTRY_COMPARE(frame->panelFraction(), 0.0);  // the answer folds the panel
        QCOMPARE(frame->chipsHeightLimit(), 400);

        click(frame->kindButton());
        tapChip(frame, 0);
        QCoreApplication::processEvents();
        QCOMPARE(textOf(frame->timeButton()), i18n("todayTitle"));
        QVERIFY(greyed(frame->timeButton()));
        click(frame->timeButton());
        QCOMPARE(s.note(), i18n("timeDisabledWarning"));
        QCOMPARE(frame->fetch().filter().panel().chipType(), kit::BetChipType::platform);
        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/History/list"), 2);
        QCOMPARE(s.site().lastTarget("/History/list"), QStringLiteral("/History/list?game_platform_id=0&range=0"));
    }

    // A second tap on the button whose options are open folds them (the bets' platforms stay
    // open); the other button swaps them; a tap beside the panel folds it and sends nothing.
    void aTapBesideFoldsThePanel_data() { screensWithPanels(); }
    void aTapBesideFoldsThePanel()
    {
        QFETCH(QString, layout);
        QFETCH(Kind, kind);
        QFETCH(QByteArray, path);
        QFETCH(bool, secondTapFolds);
        RecordScreen s(layout);
        kit::RecordFrame* frame = openWithChoices(s, kind);
        QVERIFY(frame);
        click(frame->kindButton());
        QTRY_COMPARE(frame->panelFraction(), 1.0);
        click(frame->kindButton());
        QCOMPARE(frame->fetch().filter().panel().isOpen(), !secondTapFolds);
        test_support::settle(s.nav());  // a fold, had one started, ends here
        QCOMPARE(frame->panelFraction(), secondTapFolds ? 0.0 : 1.0);
        if (secondTapFolds) {
            click(frame->kindButton());
            QTRY_COMPARE(frame->panelFraction(), 1.0);
        }
        tapChip(frame, 1);
        click(frame->timeButton());
        QCOMPARE(frame->fetch().filter().panel().chipType(), kit::BetChipType::time);
        QVERIFY(frame->fetch().filter().panel().isOpen());
        const RecordScreen::Beside beside = s.besideThePanel();
        QVERIFY(beside.target);
        QTest::mouseClick(beside.target, Qt::LeftButton, {}, beside.at);
        QTRY_COMPARE(frame->panelFraction(), 0.0);
        QVERIFY(!frame->fetch().filter().panel().isOpen());
        QCOMPARE(s.site().count(path), 0);
    }

    // A press beside the panel that slides off before it is let go folds nothing (it folded the
    // panel wherever the finger was lifted).
    void aPressThatSlidesOffFoldsNothing_data() { screensWithPanels(); }
    void aPressThatSlidesOffFoldsNothing()
    {
        QFETCH(QString, layout);
        QFETCH(Kind, kind);
        RecordScreen s(layout);
        kit::RecordFrame* frame = openWithChoices(s, kind);
        QVERIFY(frame);
        click(frame->kindButton());
        QTRY_COMPARE(frame->panelFraction(), 1.0);
        const RecordScreen::Beside beside = s.besideThePanel();
        QVERIFY(beside.target);
        QTest::mousePress(beside.target, Qt::LeftButton, {}, beside.at);
        QTest::mouseMove(beside.target, beside.away);
        QTest::mouseRelease(beside.target, Qt::LeftButton, {}, beside.away);
        test_support::settle(s.nav());
        QCOMPARE(frame->panelFraction(), 1.0);
        QVERIFY(frame->fetch().filter().panel().isOpen());
    }

    // What a bet's card shows in each layout: the platform before the game where the platform is
    // known, the win or loss in the colour of its sign (a missing one counting as even), the order
    // number and the local time of the bet.
    void theBetCard_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("withPlatforms");
        QTest::addColumn<QString>("gameLine");
        QTest::addColumn<QString>("winLost");
        QTest::addColumn<QColor>("color");
        using records_test::bet;
        const QString origin = QStringLiteral("origin");
        QTest::newRow("origin: a loss, platform named")
            << origin << bet(R"("game_platform_id":12,"game_name":"Roma","winlost":"-1","total_bet":"10","payout":"9")")
            << true << "Joker - Roma" << "-1" << c(0xFFF44336);
        QTest::newRow("origin: even") << origin << bet(R"("game_platform_id":15,"game_name":"Koi","winlost":"0")")
                                      << true << "PG Soft - Koi" << "0" << c(0xFF000000);
        QTest::newRow("origin: a win of a cent, platform not in the list")
            << origin << bet(R"("game_platform_id":99,"game_name":"Koi","winlost":"0.01")") << true << "Koi" << "0.01"
            << c(0xFF4CAF50);
        QTest::newRow("origin: no platform list") << origin << bet(R"("game_platform_id":12,"game_name":"Roma","winlost":"2")")
                                                  << false << "Roma" << "2" << c(0xFF4CAF50);
        QTest::newRow("origin: no win/loss counts as even")
            << origin << bet(R"("game_platform_id":12)") << true << "Joker - " << "" << c(0xFF000000);
        const QString my = QStringLiteral("my");
        QTest::newRow("my: a loss is red")
            << my << bet(R"("game_platform_id":12,"game_name":"Roma","winlost":"-12.50")") << true << "Joker - Roma"
            << "-12.50" << c(0xFFF3564A);
        QTest::newRow("my: even is black")
            << my << bet(R"("game_platform_id":15,"game_name":"Fortune","winlost":"0.00")") << true
            << "PG Soft - Fortune" << "0.00" << c(0xFF000000);
        QTest::newRow("my: a win is green, an unknown platform keeps the dash")
            << my << bet(R"("game_platform_id":99,"game_name":"Koi","winlost":"3")") << true << " - Koi" << "3"
            << c(0xFF39C870);
        QTest::newRow("my: no win/loss shows nothing")
            << my << bet(R"("game_platform_id":12)") << true << "Joker - " << "" << c(0xFF000000);
    }
    void theBetCard()
    {
        QFETCH(QString, layout);
        QFETCH(QByteArray, record);
        QFETCH(bool, withPlatforms);
        QFETCH(QString, gameLine);
        QFETCH(QString, winLost);
        QFETCH(QColor, color);
        RecordScreen s(layout);
        if (!withPlatforms)
            s.site().answer("/Game/gamePlatform", Reply::json(R"({"code":500,"message":"down"})", 500));
        s.site().answer("/History/list", Reply::json(pageReply(1, 1, record)));
        kit::RecordFrame* frame = s.open(Kind::bets);
        QTRY_COMPARE(s.site().count("/Game/gamePlatform"), 1);
        if (withPlatforms)
            QTRY_VERIFY(s.bets()->filter().platforms().has_value());
        click(frame->applyButton());
        QTRY_COMPARE(s.site().count("/History/list"), 1);
        QVERIFY(settled(frame));
        const auto* rows = dynamic_cast<const kit::BetRows*>(frame->list()->model());
        QCOMPARE(rows->rowCount(), 1);
        const RecordScreen::BetShown shown = s.betCard(rows->record(0));
        QCOMPARE(shown.gameLine, gameLine);
        QCOMPARE(shown.winLost, winLost);
        QCOMPARE(c(shown.winLostColor), color);
        QCOMPARE(shown.orderId, QStringLiteral("B1"));
        QCOMPARE(shown.betTime, QStringLiteral("2024-05-15 10:26"));
    }

    // On a page 1 of 1 every move is refused with its warning, the page typed too, and nothing
    // is sent.
    void aSinglePageRefusesEveryMove_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("my, bets") << QStringLiteral("my") << Kind::bets << QByteArray("/History/list")
                                  << records_test::bet(R"("game_platform_id":12)");
        QTest::newRow("my, inquiry") << QStringLiteral("my") << Kind::points << QByteArray("/BankDeposit/view")
                                     << bankDeposit;
        QTest::newRow("origin, bets") << QStringLiteral("origin") << Kind::bets << QByteArray("/History/list")
                                      << records_test::bet(R"("game_platform_id":12)");
        QTest::newRow("origin, inquiry") << QStringLiteral("origin") << Kind::points
                                         << QByteArray("/BankDeposit/view") << bankDeposit;
    }
    void aSinglePageRefusesEveryMove()
    {
        QFETCH(QString, layout);
        QFETCH(Kind, kind);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, record);
        RecordScreen s(layout);
        s.site().answer(path, Reply::json(pageReply(1, 1, record)));
        kit::RecordFrame* frame = s.open(kind);
        if (kind == Kind::bets) {  // bets are listed on Apply, once the platforms are known
            QTRY_VERIFY(s.bets()->filter().platforms().has_value());
            click(frame->applyButton());
        }
        QTRY_COMPARE(s.site().count(path), 1);
        QVERIFY(settled(frame));
        kit::PagerBar* pager = s.pager();
        QVERIFY(pager);
        const QList<std::pair<kit::PagerBar::Icon, QString>> moves{
            {kit::PagerBar::Icon::firstPage, "firstPageWarning"},
            {kit::PagerBar::Icon::previous, "firstPageWarning"},
            {kit::PagerBar::Icon::next, "lastPageWarning"},
            {kit::PagerBar::Icon::lastPage, "lastPageWarning"},
        };
        for (const auto& [icon, warning] : moves) {
            click(pager->button(icon));
            QCOMPARE(s.note(), i18n(warning));
        }
        QTest::keyClicks(pager->pageField(), "1");
        QTest::keyClick(pager->pageField(), Qt::Key_Return);
        QCOMPARE(s.note(), i18n("alreadyAtThisPage"));
        QCOMPARE(requestsUnderWay(QString::fromLatin1(path)), 0);
        QCOMPARE(s.site().count(path), 1);
        QVERIFY(!frame->isWaiting());
    }

    // A page move that gets no answer in time shows the failure and keeps the cards, the page,
    // the chosen filter and the open panel; an expired session then ends the session.
    void aTimeOutKeepsTheCardsAndTheFilter_data() { test_support::layoutRows(); }
    void aTimeOutKeepsTheCardsAndTheFilter()
    {
        QFETCH(QString, layout);
        RecordScreen s(layout);
        s.site().answerOnce("/BankDeposit/view", Reply::json(pageReply(1, 2, bankDeposit)));
        kit::RecordFrame* frame = openInquiry(s);
        QVERIFY(frame);
        click(frame->kindButton());
        tapChip(frame, 1);  // deposit, not applied
        s.site().answer("/Deposit/view", Reply::stalled());
        // The page move alone gives up soon: it goes out at the tap.
        s.app().timeOutSoon();
        click(s.pager()->button(kit::PagerBar::Icon::next));
        s.app().timeOutLateOnceRead("/Deposit/view", 1);
        QTRY_COMPARE(s.site().count("/Deposit/view"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(s.messageOnTop(), 5000);
        QCOMPARE(*s.messageOnTop(), QStringLiteral("Exception: ") + i18n("timeOutError"));
        QVERIFY(!frame->isWaiting());
        QVERIFY(AuthManager::instance().isLogin());
        QCOMPARE(pointRowsOf(frame)->record(0).orderId, std::optional<QString>("D1"));
        QCOMPARE(frame->fetch().figures()->currentPage, 1);
        QCOMPARE(textOf(frame->kindButton()), i18n("depositTypeTitle"));
        QTRY_COMPARE(frame->panelFraction(), 1.0);  // open, as it was
        s.dismissMessage();
        QTRY_VERIFY(!s.messageOnTop());

        s.site().answer("/Deposit/view", Reply::json(R"({"code":401,"message":"token"})", 401));
        click(frame->applyButton());
        QTRY_VERIFY(s.messageOnTop());
        QVERIFY(s.sessionEndOnTop());
        QVERIFY(!AuthManager::instance().isLogin());
    }

    // An order's status stands inside its box, clear of the frame: without a success time the box
    // is as high as the status (its empty strip pushed the letters onto the frame's foot).
    void theStatusStaysInsideItsBox_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("my") << QStringLiteral("my");
        QTest::newRow("origin") << QStringLiteral("origin");
    }
    void theStatusStaysInsideItsBox()
    {
        QFETCH(QString, layout);
        RecordScreen s(layout);
        s.site().answer("/BankDeposit/view", Reply::json(pageReply(1, 1, bankDeposit)));
        kit::RecordFrame* frame = openInquiry(s);
        QVERIFY(frame);
        kit::ListView* list = frame->list();
        const QModelIndex first = list->model()->index(0, 0);
        const std::unique_ptr<kit::OrderCard> look = s.orderCard();
        QVERIFY(look);
        QStyleOptionViewItem option;
        option.rect = list->visualRect(first);
        option.widget = list;
        PaintLog log(list->viewport()->size());
        {
            QPainter p(&log);
            look->paint(&p, option, first);
        }
        const auto status = std::find_if(log.texts().cbegin(), log.texts().cend(),
                                         [](const PaintLog::Text& t) { return t.text.trimmed() == QLatin1String("Done"); });
        QVERIFY(status != log.texts().cend());
        QVERIFY(!log.rects().isEmpty());
        const qreal outline = look->look().statusOutline;
        // The frame is drawn along the middle of its stroke: inside it, the stroke's half, and a
        // pixel clear of it (a descender on the frame's inner edge reads as cut).
        const QRectF inside = log.rects().last().adjusted(outline / 2 + 1, outline / 2 + 1, -outline / 2 - 1, -outline / 2 - 1);
        QVERIFY2(inside.contains(status->box),
                 qPrintable(QStringLiteral("the status %1,%2 to %3,%4; inside the frame %5,%6 to %7,%8")
                                .arg(status->box.left()).arg(status->box.top())
                                .arg(status->box.right()).arg(status->box.bottom())
                                .arg(inside.left()).arg(inside.top()).arg(inside.right()).arg(inside.bottom())));
        // And the card holds the box.
        QVERIFY(QRectF(option.rect).contains(log.rects().last()));
    }

    // The copy button puts the order number on the clipboard and notes it.
    void copyTheOrderNumber_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("currency");
        QTest::newRow("my") << QStringLiteral("my") << QStringLiteral("MYR");
        QTest::newRow("origin") << QStringLiteral("origin") << QString();
    }
    void copyTheOrderNumber()
    {
        QFETCH(QString, layout);
        QFETCH(QString, currency);
        RecordScreen s(layout);
        s.site().answer("/BankDeposit/view", Reply::json(pageReply(1, 1, bankDeposit)));
        kit::RecordFrame* frame = openInquiry(s);
        QVERIFY(frame);
        kit::ListView* list = frame->list();
        const QModelIndex first = list->model()->index(0, 0);
        const QRect card = list->visualRect(first);
        QVERIFY(card.isValid());
        const std::unique_ptr<kit::OrderCard> look = s.orderCard();
        QVERIFY(look);
        const auto content = kit::OrderCard::contentOf(pointRowsOf(frame)->record(0), PointRecordType::bankDeposit,
                                                       currency);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, look->copyButtonRect(card, content).center());
        QTRY_COMPARE(s.note(), i18n("copiedTitle") + QStringLiteral(" D1"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("D1"));
    }
};

QTEST_MAIN(TstRecordScreens)
#include "tst_record_screens.moc"
