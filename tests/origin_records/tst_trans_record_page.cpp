// The default layout's transaction record page as a player uses it: what it asks the site for as
// the chips, the options, the date-range picker, Apply and the pager are tapped, the chips' widths,
// what the transaction cards show, and what a failed request or a late answer leaves. What it
// asks for once opened, on the first Apply and for a kind with a quick or a custom range is tried
// in every layout: records/tst_record_screens.cpp.

#include "origin_records/records_fixture.h"

#include "component/origin_style.h"
#include "component/transaction_card.h"
#include "flows/records/record_rows.h"
#include "networking/http_connect.h"
#include "pages/trans_record_page.h"
#include "services/auth_manager.h"
#include "util/route_util.h"

#include <QSignalSpy>

using namespace records_test;
using namespace std::chrono_literals;

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

const kit::TransRows* rowsOf(kit::RecordFrame* frame)
{
    return dynamic_cast<const kit::TransRows*>(frame->list()->model());
}

// The page opened and its kinds come.
TransRecordPage* openWithKinds(Fixture& f)
{
    auto* page = f.open<TransRecordPage>();
    if (!QTest::qWaitFor([page] { return page->records().filter().kinds().size() == 3; }, 5000))
        return nullptr;
    return page;
}

// The kind chosen from the panel (its index in the list, "All" being 0).
void chooseKind(kit::RecordFrame* frame, int index)
{
    click(frame->kindButton());
    tapChip(frame, index);
}

}  // namespace

class TstTransRecordPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // The kind chip is 20 a character and 40, at most 200; the time chip 80, or 200 once a custom
    // range is stored.
    void chipWidths_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("width");
        QTest::newRow("All, 3 characters") << 0 << 100;
        QTest::newRow("Deposit, 7 characters") << 1 << 180;
        QTest::newRow("Withdrawal fee, more than 8") << 2 << 200;
    }
    void chipWidths()
    {
        QFETCH(int, kind);
        QFETCH(int, width);
        Fixture f;
        auto* page = openWithKinds(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        chooseKind(frame, kind);
        QCOMPARE(frame->kindButton()->width(), width);
        QCOMPARE(frame->timeButton()->width(), 80);
    }

    // An option is as wide as its title, at most half the screen less 15.
    void optionWidths_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("capped");
        QTest::newRow("short") << "Bonus" << 390 << false;
        QTest::newRow("long, phone") << "Promotion bonus adjustment by the site" << 390 << true;
        QTest::newRow("long, tablet") << "Promotion bonus adjustment by the site" << 1024 << false;
    }
    void optionWidths()
    {
        QFETCH(QString, title);
        QFETCH(int, screen);
        QFETCH(bool, capped);
        const kit::RecordStyle style = originStyles().recordLooks.transactions([screen] { return screen; }, [] { return false; });
        std::unique_ptr<QWidget> chip(style.chip(title, false, {}));
        const int limit = screen / 2 - 15;
        QVERIFY(chip->width() <= limit);
        QCOMPARE(chip->width() == limit, capped);
    }

    // Closing the picker without a choice changes nothing: the stored range, its text and the
    // next request stay (it used to clear the range and send no time at all).
    void aCancelledPickerKeepsTheRange()
    {
        Fixture f;
        f.site.answer("/Transaction/list", Reply::json(pageReply(1, 1)));
        auto* page = openWithKinds(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        FakePicker picker;
        picker.answer = kit::DayRange{QDate(2024, 5, 1), QDate(2024, 5, 5)};
        frame->setRangePick(picker.pick());
        QSignalSpy picked(frame, &kit::RecordFrame::rangePicked);
        chooseKind(frame, 2);
        click(frame->timeButton());
        tapChip(frame, 4);
        QTRY_COMPARE(picked.size(), 1);
        picker.answer.reset();
        tapChip(frame, 4);
        QTRY_COMPARE(picked.size(), 2);
        QCOMPARE(picker.offered->initialFirst, QDate(2024, 5, 1));  // the stored range
        QCOMPARE(textOf(frame->timeButton()), QStringLiteral("2024-05-01 ~ 2024-05-05"));
        click(frame->applyButton());
        QTRY_COMPARE(f.site.count("/Transaction/list"), 1);
        QCOMPARE(f.lastTarget("/Transaction/list"),
                 QStringLiteral("/Transaction/list?amounts_type_id=9&start=2024-05-01&end=2024-05-05"));
    }

    // Pages move with the choice of the moment; the ends of the list refuse to move.
    void paging()
    {
        Fixture f;
        f.site.answerOnce("/Transaction/list", Reply::json(pageReply(1, 2, R"({"amount":"5"})")));
        auto* page = openWithKinds(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        chooseKind(frame, 1);
        click(frame->timeButton());
        tapChip(frame, 3);  // last week
        click(frame->applyButton());
        QTRY_COMPARE(f.site.count("/Transaction/list"), 1);
        QVERIFY(settled(frame));
        PageNavigator* pager = pagerOf(frame);
        QVERIFY(pager);
        for (PageNavigator::Icon icon : {PageNavigator::Icon::firstPage, PageNavigator::Icon::previous}) {
            click(pager->button(icon));
            QCOMPARE(f.note(), i18n("firstPageWarning"));
        }
        f.site.answerOnce("/Transaction/list", Reply::json(pageReply(2, 2, R"({"amount":"6"})")));
        click(pager->button(PageNavigator::Icon::lastPage));
        QTRY_COMPARE(f.site.count("/Transaction/list"), 2);
        QCOMPARE(f.lastTarget("/Transaction/list"),
                 QStringLiteral("/Transaction/list?page=2&amounts_type_id=7&quick_select=lastweek"));
        QVERIFY(settled(frame));
        QCOMPARE(rowsOf(frame)->record(0).amount, std::optional<QString>("6"));
    }

    // A request that fails for another reason than an expired session closes the waiting box and
    // folds the options, keeps the page on screen and tells the player (it used to say nothing,
    // leaving the old transactions as if they answered the new choice).
    void aFailureIsToldAndFoldsTheOptions()
    {
        Fixture f;
        f.site.answerOnce("/Transaction/list", Reply::json(pageReply(1, 2, R"({"amount":"5"})")));
        auto* page = openWithKinds(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        click(frame->applyButton());
        QTRY_COMPARE(f.site.count("/Transaction/list"), 1);
        QVERIFY(settled(frame));
        chooseKind(frame, 1);
        f.site.answerOnce("/Transaction/list", Reply::stalled());
        // The request of this tap alone gives up soon: it goes out at the tap.
        f.timeOutSoon();
        const int sent = f.site.count("/Transaction/list");
        click(frame->applyButton());
        f.timeOutLateOnceRead("/Transaction/list", sent + 1);
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<ModelDialog>(), 5000);
        const QString told = f.onTop<ModelDialog>()->message();
        QVERIFY2(told.startsWith(QStringLiteral("Exception: ")) && told.size() > 11, qPrintable(told));
        QVERIFY(!frame->isWaiting());
        QVERIFY(!frame->fetch().filter().panel().isOpen());
        QCOMPARE(rowsOf(frame)->record(0).amount, std::optional<QString>("5"));
        QCOMPARE(textOf(frame->kindButton()), QStringLiteral("Deposit"));
        f.onTop<ModelDialog>()->ok();
        QTRY_VERIFY(!f.onTop<ModelDialog>());

        f.site.answerOnce("/Transaction/list", Reply::json(R"({"code":401,"message":"token"})", 401));
        click(frame->applyButton());
        QTRY_VERIFY(f.onTop<ModelDialog>());
        QVERIFY(f.onTop<ModelDialog>()->sessionExpired());
        QVERIFY(!AuthManager::instance().isLogin());
    }

    // Kinds that come while the options are open join them; kinds that come after the page has
    // closed are dropped; a failed kind request leaves "All" alone, silently.
    void lateKinds()
    {
        {
            Fixture f;
            f.site.hold("/Transaction/showamountstype");
            auto* page = f.open<TransRecordPage>();
            kit::RecordFrame* frame = page->frame();
            click(frame->kindButton());
            QCOMPARE(chipTitles(frame), QStringList{i18n("allTitle")});
            f.site.release("/Transaction/showamountstype");
            QTRY_COMPARE(chipTitles(frame), (QStringList{i18n("allTitle"), "Deposit", "Withdrawal fee"}));
            QVERIFY(frame->fetch().filter().panel().isOpen());
        }
        {
            Fixture f;
            f.site.hold("/Transaction/showamountstype");
            QPointer<TransRecordPage> page = f.open<TransRecordPage>();
            QTRY_COMPARE(f.site.waiting("/Transaction/showamountstype"), 1);
            f.nav->removeRoute(route_util::routeOf(page));
            QTRY_VERIFY(!page);
            RepliesTakenIn replies(QStringLiteral("/Transaction/showamountstype"));
            f.site.release("/Transaction/showamountstype");
            QTRY_COMPARE(replies.count, 1);
            QCOMPARE(f.nav->routes().size(), 1);
        }
        {
            Fixture f;
            f.site.answer("/Transaction/showamountstype", Reply::json(R"({"code":500,"message":"down"})", 500));
            RepliesTakenIn replies(QStringLiteral("/Transaction/showamountstype"));
            auto* page = f.open<TransRecordPage>();
            QTRY_COMPARE(replies.count, 1);
            click(page->frame()->kindButton());
            QCOMPARE(chipTitles(page->frame()), QStringList{i18n("allTitle")});
            QVERIFY(!f.onTop<ModelDialog>());
        }
    }

    // ---- the card ------------------------------------------------------------------------------

    void cardContent_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("lefts");
        QTest::addColumn<QColor>("amountColor");
        const QString date = QStringLiteral("2024-05-15 10:26");
        QTest::newRow("a credit is green, no remark key: four lines")
            << QByteArray(R"({"amount_type":"Deposit","amount":"12","after_amount":"112","create_date":1715740000})")
            << QStringList{date, i18n("tranTypeTitle"), i18n("accountAmtTitle"), i18n("tranAmtTitle")} << c(0xFF81C784);
        QTest::newRow("a debit is dark red, a plain remark is not shown")
            << QByteArray(R"({"amount":"-3","remark":"May","create_date":1715740000})")
            << QStringList{date, i18n("tranTypeTitle"), i18n("accountAmtTitle"), i18n("tranAmtTitle")} << c(0xFF900E0E);
        QTest::newRow("zero is black, the remark key's text shows")
            << QByteArray(R"({"amount":"0","remark_key_lang":"Weekly bonus","create_date":1715740000})")
            << QStringList{date, i18n("tranTypeTitle"), "Weekly bonus", i18n("accountAmtTitle"), i18n("tranAmtTitle")}
            << c(0xFF000000);
        QTest::newRow("no amount is black, no date an empty line")
            << QByteArray(R"({"amount_type":"Bet"})")
            << QStringList{"", i18n("tranTypeTitle"), i18n("accountAmtTitle"), i18n("tranAmtTitle")} << c(0xFF000000);
    }
    void cardContent()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, lefts);
        QFETCH(QColor, amountColor);
        Fixture f;
        f.site.answer("/Transaction/list", Reply::json(pageReply(1, 1, record)));
        auto* page = f.open<TransRecordPage>();
        click(page->frame()->applyButton());
        QTRY_COMPARE(f.site.count("/Transaction/list"), 1);
        QVERIFY(settled(page->frame()));
        QCOMPARE(rowsOf(page->frame())->rowCount(), 1);
        const QList<TransCard::Line> lines = TransCard::contentOf(rowsOf(page->frame())->record(0));
        QStringList shownLefts;
        for (const TransCard::Line& line : lines)
            shownLefts << line.left;
        QCOMPARE(shownLefts, lefts);
        const TransCard::Line& amount = lines.last();
        QCOMPARE(c(amount.rightColor), amountColor);
    }

    // Fault: the amount stood after a peso sign whatever the site's currency, so a ringgit
    // site's player read their deposit as pesos.
    void amountFollowsTheSiteCurrency_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("sign");
        QTest::newRow("ringgit") << "MYR" << "MYR ";
        QTest::newRow("peso") << "PHP" << "PHP ";
        QTest::newRow("no currency named: the amount alone") << "" << "";
    }
    void amountFollowsTheSiteCurrency()
    {
        QFETCH(QString, currency);
        QFETCH(QString, sign);
        Fixture f;
        SiteInfo info;
        if (!currency.isEmpty())
            info.currency = currency;
        AuthManager::instance().setSiteInfo(info);
        TransRecord record;
        record.amount = QStringLiteral("60.00");
        const TransCard::Line amount = TransCard::contentOf(record).last();
        QCOMPARE(amount.sign, sign);
        QCOMPARE(amount.right, QStringLiteral("60.00"));
    }

    void cardGeometry_data()
    {
        QTest::addColumn<qreal>("screen");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("left");
        QTest::addColumn<qreal>("right");
        QTest::newRow("phone") << 400.0 << 400.0 << 30.0 << 56.25;
        QTest::newRow("tablet: at most 700") << 800.0 << 700.0 << 60.0 << 112.5;
    }
    void cardGeometry()
    {
        QFETCH(qreal, screen);
        QFETCH(qreal, width);
        QFETCH(qreal, left);
        QFETCH(qreal, right);
        const TransCard::Geometry g = TransCard::geometryFor(screen);
        QCOMPARE(g.width, width);
        QCOMPARE(g.leftInset, left);
        QCOMPARE(g.rightInset, right);
    }

    // Pictures at phone and tablet sizes, for a person to look at.
    void pictures()
    {
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            Fixture f(size);
            f.site.answer("/Transaction/list", Reply::json(pageReply(1, 5, R"(
                {"amount_type":"Deposit","amount":"500.00","after_amount":"1,500.00","create_date":1715740000},
                {"amount_type":"Game transfer","amount":"-120.00","after_amount":"1,380.00","create_date":1715743600,
                 "remark_key_lang":"Joker wallet"},
                {"amount_type":"Bonus","amount":"0.00","after_amount":"1,380.00","create_date":1715747200})")));
            auto* page = openWithKinds(f);
            QVERIFY(page);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("trans_record_empty")));
            chooseKind(page->frame(), 1);
            QTRY_COMPARE(page->frame()->panelFraction(), 1.0);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("trans_record_panel")));
            click(page->frame()->applyButton());
            QVERIFY(settled(page->frame()));
            QTRY_COMPARE(page->frame()->panelFraction(), 0.0);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("trans_record_list")));
        }
    }
};

QTEST_MAIN(TstTransRecordPage)
#include "tst_trans_record_page.moc"
