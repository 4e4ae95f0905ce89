// The default layout's bet record page as a player uses it: what it asks the site for as the
// chips, the options, Apply and the pager are tapped, what the bet cards show, and what stays
// when a request fails or an answer comes too late. The page opened, a platform and a time range
// applied and "All" chosen again, the panel folded by a tap beside it, and what the bet card
// shows are tried in every layout: records/tst_record_screens.cpp.

#include "origin_records/records_fixture.h"

#include "component/origin_style.h"
#include "component/record/order_status_card.h"
#include "flows/records/record_rows.h"
#include "networking/http_connect.h"
#include "pages/bet_record_page.h"
#include "pages/origin_page_table.h"
#include "pages/trans_record_page.h"
#include "template5_app/components/setting/t5_bet_record_page.h"
#include "engine/assets.h"
#include "services/settings.h"
#include "util/route_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

using namespace records_test;
using namespace std::chrono_literals;

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

const kit::BetRows* rowsOf(kit::RecordFrame* frame) { return dynamic_cast<const kit::BetRows*>(frame->list()->model()); }

// The page opened, its platforms come, Apply tapped and its answer taken.
BetRecordPage* openAndApply(Fixture& f)
{
    auto* page = f.open<BetRecordPage>();
    if (!QTest::qWaitFor([page] { return page->records().filter().platforms().has_value(); }, 5000))
        return nullptr;
    click(page->frame()->applyButton());
    if (!QTest::qWaitFor([&f] { return f.site.count("/History/list") == 1; }, 5000) || !settled(page->frame()))
        return nullptr;
    return page;
}

}  // namespace

class TstBetRecordPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // The pager's moves on the last page of three, and a move after an unapplied choice: the
    // request carries the choice of that moment.
    void pagingFromTheLastPage()
    {
        Fixture f;
        f.site.answerOnce("/History/list", Reply::json(pageReply(3, 3, bet())));
        auto* page = openAndApply(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        PageNavigator* pager = pagerOf(frame);
        QVERIFY(pager);
        QCOMPARE(pager->lastPageLabel()->text(), QStringLiteral(" / 3 "));
        for (PageNavigator::Icon icon : {PageNavigator::Icon::next, PageNavigator::Icon::lastPage}) {
            click(pager->button(icon));
            QCOMPARE(f.note(), i18n("lastPageWarning"));
        }
        QTest::keyClicks(pager->pageField(), "3");
        QTest::keyClick(pager->pageField(), Qt::Key_Return);
        QCOMPARE(f.note(), i18n("alreadyAtThisPage"));
        QCOMPARE(f.site.count("/History/list"), 1);

        // Joker chosen, not applied: the previous page is Joker's page 2.
        click(frame->kindButton());
        tapChip(frame, 1);
        f.site.answerOnce("/History/list", Reply::json(pageReply(2, 3, bet())));
        click(pager->button(PageNavigator::Icon::previous));
        QTRY_COMPARE(f.site.count("/History/list"), 2);
        QCOMPARE(f.lastTarget("/History/list"), QStringLiteral("/History/list?game_platform_id=12&range=0&page=2"));
        QVERIFY(settled(frame));
        // A typed page beyond the last becomes the last.
        QTest::keyClicks(pagerOf(frame)->pageField(), "25");
        QCOMPARE(pagerOf(frame)->pageField()->text(), QStringLiteral("3"));
        f.site.answerOnce("/History/list", Reply::json(pageReply(3, 3, bet())));
        QTest::keyClick(pagerOf(frame)->pageField(), Qt::Key_Return);
        QTRY_COMPARE(f.site.count("/History/list"), 3);
        QCOMPARE(f.lastTarget("/History/list"), QStringLiteral("/History/list?game_platform_id=12&range=0&page=3"));
    }

    // An option of the filter panel is the screen's width divided by 4, by 5 from 700 wide on, in
    // the default and the template-5 layouts; they were 90 wide at 390 (97.5 asked) and 132 at
    // 700 (140 asked). A line holds that many options, each drawn clear of its neighbours.
    void optionsShareTheScreensWidth_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("width");
        for (const char* layout : {"origin", "t5"})
            for (int width : {390, 699, 700, 1024})
                QTest::addRow("%s %d", layout, width) << QString::fromLatin1(layout) << width;
    }
    void optionsShareTheScreensWidth()
    {
        QFETCH(QString, layout);
        QFETCH(int, width);
        Fixture f(QSize(width, width > 900 ? 768 : 844));
        // Seven providers and "All": two lines of options at any width.
        QJsonArray platforms;
        for (int id = 1; id <= 7; ++id)
            platforms.append(QJsonObject{{"game_id", id},
                                         {"title_text", QJsonObject{{"en", QStringLiteral("Maker %1").arg(id)}}},
                                         {"gm", "pg"}});
        f.site.answer("/Game/gamePlatform",
                      Reply::json(QJsonDocument(QJsonObject{{"code", 0}, {"message", ""}, {"data", platforms}}).toJson()));
        BetRecordPage* page = nullptr;
        if (layout == u"t5") {
            AuthManager::instance().app().appVersion = AppVersion::t5;
            kit::resetLayoutKitForTesting();
            page = f.open<T5BetRecordPage>();
        } else {
            page = f.open<BetRecordPage>();
        }
        QTRY_VERIFY(page->records().filter().platforms().has_value());
        kit::RecordFrame* frame = page->frame();
        const int perLine = width >= 700 ? 5 : 4;
        const qreal asked = qreal(width) / perLine;
        for (QWidget* button : {frame->kindButton(), frame->timeButton()}) {
            if (button == frame->timeButton())
                tapChip(frame, 1);  // a provider: the time can be chosen
            click(button);
            QTRY_VERIFY(!frame->chips().isEmpty() && frame->chips().first()->isVisible());
            test_support::settle(f.nav.get());
            const QList<QWidget*> options = frame->chips();
            QCOMPARE(options.size(), button == frame->kindButton() ? 8 : 5);
            for (QWidget* option : options)
                QVERIFY2(qAbs(option->width() - asked) < 1,
                         qPrintable(QStringLiteral("%1 wide, %2 asked").arg(option->width()).arg(asked)));
            // A whole line of them, the next one below.
            for (int i = 1; i < perLine && i < options.size(); ++i)
                QCOMPARE(options.at(i)->y(), options.first()->y());
            if (options.size() > perLine)
                QVERIFY(options.at(perLine)->y() > options.first()->y());
            // The drawn options keep apart: where two meet, the panel's ground shows.
            const QImage window = f.nav->grab().toImage();
            const QPoint meet = options.at(1)->mapTo(f.nav.get(), QPoint(0, options.at(1)->height() / 2));
            QCOMPARE(window.pixelColor(meet), originStyles().recordPages.panel);
            QCOMPARE(window.pixelColor(meet - QPoint(1, 0)), originStyles().recordPages.panel);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("bet_options_%1_%2_%3")
                                                .arg(layout)
                                                .arg(width)
                                                .arg(button == frame->kindButton() ? "kind" : "time")));
        }
    }

    // An answer without bets takes the list back to the empty view, without a pager.
    void anEmptyAnswerShowsTheEmptyView()
    {
        Fixture f;
        f.site.answerOnce("/History/list", Reply::json(pageReply(1, 2, bet())));
        auto* page = openAndApply(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        QCOMPARE(rowsOf(frame)->rowCount(), 1);
        QVERIFY(pagerOf(frame));
        f.site.answerOnce("/History/list", Reply::json(pageReply(1, 0)));
        click(frame->applyButton());
        QTRY_COMPARE(f.site.count("/History/list"), 2);
        QVERIFY(settled(frame));
        QVERIFY(showsEmptyView(frame));
    }

    // A failed request shows its text and keeps the bets, the choice and the open panel; an
    // expired session ends the session with the box that cannot be tapped away.
    void failures()
    {
        Fixture f;
        f.site.answerOnce("/History/list", Reply::json(pageReply(1, 2, bet())));
        auto* page = openAndApply(f);
        QVERIFY(page);
        kit::RecordFrame* frame = page->frame();
        click(frame->kindButton());
        tapChip(frame, 2);
        f.site.answerOnce("/History/list", Reply::stalled());
        // The request of this tap alone gives up soon: it goes out at the tap.
        f.timeOutSoon();
        const int sent = f.site.count("/History/list");
        click(frame->applyButton());
        f.timeOutLateOnceRead("/History/list", sent + 1);
        QTRY_VERIFY(frame->isWaiting());
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<ModelDialog>(), 5000);
        auto* box = f.onTop<ModelDialog>();
        QVERIFY2(box->message().startsWith(QStringLiteral("Exception: ")) && box->message().size() > 11,
                 qPrintable(box->message()));
        QVERIFY(box->popOnOk());
        QVERIFY(!frame->isWaiting());
        QCOMPARE(rowsOf(frame)->rowCount(), 1);
        QCOMPARE(textOf(frame->kindButton()), QStringLiteral("PG Soft"));
        QVERIFY(frame->fetch().filter().panel().isOpen());
        QVERIFY(AuthManager::instance().isLogin());
        box->ok();
        QTRY_VERIFY(!f.onTop<ModelDialog>());

        f.site.answerOnce("/History/list", Reply::json(R"({"code":401,"message":"token"})", 401));
        click(pagerOf(frame)->button(PageNavigator::Icon::next));
        QTRY_VERIFY(f.onTop<ModelDialog>());
        QVERIFY(f.onTop<ModelDialog>()->sessionExpired());
        QVERIFY(!AuthManager::instance().isLogin());
        QVERIFY(!frame->isWaiting());
        QTest::keyClick(f.nav.get(), Qt::Key_Escape);
        QVERIFY(f.onTop<ModelDialog>());  // not dismissible
    }

    // Answers that arrive after the page has closed change nothing: the platforms, and a page
    // of bets whose waiting box went with the page.
    void answersAfterThePageClosedAreDropped()
    {
        Fixture f;
        f.site.hold("/Game/gamePlatform");
        QPointer<BetRecordPage> page = f.open<BetRecordPage>();
        QTRY_COMPARE(f.site.waiting("/Game/gamePlatform"), 1);
        f.site.hold("/History/list");
        click(page->frame()->applyButton());
        QTRY_COMPARE(f.site.waiting("/History/list"), 1);
        QVERIFY(page->frame()->isWaiting());
        f.nav->removeRoute(route_util::routeOf(page));
        QTRY_VERIFY(!page);
        RepliesTakenIn platforms(QStringLiteral("/Game/gamePlatform"));
        RepliesTakenIn records(QStringLiteral("/History/list"));
        f.site.release("/Game/gamePlatform");
        f.site.answer("/History/list", Reply::json(pageReply(1, 1, bet())));
        f.site.release("/History/list");
        QTRY_COMPARE(platforms.count, 1);
        QTRY_COMPARE(records.count, 1);
        QCOMPARE(f.nav->routes().size(), 1);  // neither the page nor its waiting box is left
        QVERIFY(AuthManager::instance().isLogin());
    }

    // The drawer and the game point centre find the record pages among the default pages.
    void theRecordPagesArePluggedIn()
    {
        Fixture f;
        std::unique_ptr<QWidget> bets(origin_pages::makePage(default_routes::Page::betRecord));
        QVERIFY(qobject_cast<BetRecordPage*>(bets.get()));
        std::unique_ptr<QWidget> transactions(origin_pages::makePage(default_routes::Page::transRecord));
        QVERIFY(qobject_cast<TransRecordPage*>(transactions.get()));
    }

    // ---- the card ------------------------------------------------------------------------------

    void statusCard_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QColor>("color");
        QTest::newRow("won") << 4 << "assets/record/winningBg.png" << c(0xFFE38B38);
        QTest::newRow("tie") << 2 << "assets/record/tieBg.png" << c(0xFF496EA9);
        QTest::newRow("settled") << 1 << "assets/record/settledBg.png" << c(0xFF367572);
        QTest::newRow("anything else") << 3 << "assets/record/settledBg.png" << c(0xFF000000);
    }
    void statusCard()
    {
        QFETCH(int, status);
        QFETCH(QString, picture);
        QFETCH(QColor, color);
        BetRecord record;
        record.status = status;
        const auto content = OrderStatusCard::contentOf(record);
        QCOMPARE(content.picture, picture);
        QVERIFY(engine::assets::exists(picture));
        QCOMPARE(c(content.color), color);
    }

    void statusText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withTexts");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Chinese") << "zh" << true << "已结算";
        QTest::newRow("simplified Chinese") << "zh_CN" << true << "已结算";
        QTest::newRow("Vietnamese reads English") << "vi" << true << "Settled";
        QTest::newRow("no texts") << "en" << false << "";
    }
    void statusText()
    {
        QFETCH(QString, language);
        QFETCH(bool, withTexts);
        QFETCH(QString, shown);
        test_support::freshProcess();
        Settings::instance().locale(language);
        BetRecord record;
        record.status = 1;
        if (withTexts) {
            record.en = QStringLiteral("Settled");
            record.cn = QStringLiteral("已结算");
        }
        QCOMPARE(OrderStatusCard::contentOf(record).status, shown);
    }

    // Pictures at phone and tablet sizes, for a person to look at.
    void pictures()
    {
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            Fixture f(size);
            f.site.answer("/History/list", Reply::json(pageReply(1, 4, bet(R"("game_platform_id":12,"game_name":"Roma",
                "total_bet":"10.00","payout":"0.00","winlost":"-10.00")") + "," + bet(R"("game_platform_id":15,
                "game_name":"Fortune Tiger","status":4,"status_text":{"en":"Won"},"total_bet":"5.00","payout":"25.00",
                "winlost":"20.00")") + "," + bet(R"("game_platform_id":99,"game_name":"Koi Gate","status":2,
                "status_text":{"en":"Tie"},"total_bet":"8.00","payout":"8.00","winlost":"0.00")"))));
            auto* page = f.open<BetRecordPage>();
            QTRY_VERIFY(page->records().filter().platforms().has_value());
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("bet_record_empty")));
            click(page->frame()->kindButton());
            tapChip(page->frame(), 1);
            QTRY_COMPARE(page->frame()->panelFraction(), 1.0);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("bet_record_panel")));
            click(page->frame()->applyButton());
            QVERIFY(settled(page->frame()));
            QTRY_COMPARE(page->frame()->panelFraction(), 0.0);
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("bet_record_list")));
        }
    }
};

QTEST_MAIN(TstBetRecordPage)
#include "tst_bet_record_page.moc"
