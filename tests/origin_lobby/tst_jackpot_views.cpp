// The default layout's jackpot figures on screen, on a hand-moved clock against a scripted site:
// what a counter shows before and after its first figure, the banner's first figure and when it
// takes no room, the crown's winners list, and the winners list itself.

#include "component/animated_number/animated_number.h"
#include "component/animated_number/jp_banner.h"
#include "component/jplist_view.h"
#include "component/login_jp/login_jackpot_view.h"
#include "doubles/manual_clock.h"
#include "kit/scroll_bars.h"
#include "lobby_site.h"
#include "services/game_manager.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QtTest>

using test_support::Reply;
using Settings = kit::JackpotCounter::Settings;

class TstJackpotViews : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;
    std::unique_ptr<test_doubles::ManualClock> clock;

    int asked() const { return f->site.count("/Game/jackpot"); }
    // Requests sent and not answered yet: a tick that asks counts here at once, before the site
    // has heard anything.
    static int askingNow() { return test_support::requestsUnderWay(QStringLiteral("/Game/jackpot")); }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
        clock = std::make_unique<test_doubles::ManualClock>();
        GameManager::instance().inGame = false;
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{lobby_site::figure(7, 1234.567)}));
    }
    void cleanup()
    {
        f.reset();
        clock.reset();
    }

    void counterBeforeAndAfterItsFigure_data()
    {
        QTest::addColumn<bool>("banner");
        QTest::addColumn<int>("firstAfter");
        QTest::addColumn<bool>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("crown");
        QTest::newRow("counter") << false << 1000 << true << "JACKPOT 1,234.57" << true;
        QTest::newRow("banner") << true << 0 << false << "1,234.57" << false;
    }
    void counterBeforeAndAfterItsFigure()
    {
        QFETCH(bool, banner);
        QFETCH(int, firstAfter);
        QFETCH(bool, title);
        QFETCH(QString, text);
        QFETCH(bool, crown);
        AnimatedNumber number(Settings::counter(7, banner, false), banner, nullptr, kit::JackpotCounter::siteRequest(),
                              *clock);
        QCOMPARE(number.showsTitle(), title);
        QVERIFY(number.shownText().isEmpty());
        QVERIFY(!number.crownButton()->isVisibleTo(&number));
        if (firstAfter > 0) {
            clock->advance(firstAfter - 1);
            QCOMPARE(askingNow(), 0);
        }
        clock->advance(firstAfter > 0 ? 1 : 0);
        QTRY_COMPARE(asked(), 1);
        QTRY_VERIFY(number.counter()->hasFigure());
        clock->advance(15'000);
        QCOMPARE(number.shownText(), text);
        QVERIFY(!number.showsTitle());
        QCOMPARE(number.crownButton()->isVisibleTo(&number), crown);
    }

    void textSizeByMode_data()
    {
        QTest::addColumn<bool>("banner");
        QTest::addColumn<int>("screen");
        QTest::addColumn<qreal>("size");
        QTest::newRow("counter") << false << 1024 << 30.0;
        QTest::newRow("banner at 500") << true << 500 << 34.0;
        QTest::newRow("banner at 501") << true << 501 << 54.0;
    }
    void textSizeByMode()
    {
        QFETCH(bool, banner);
        QFETCH(int, screen);
        QFETCH(qreal, size);
        QCOMPARE(animated_number::textSize(banner, screen), size);
    }

    // The banner counts from 0.98 of the figure the grid has, asks at once, then 95 s after each
    // answer (90 s of rest and its 5-s pause; the 15-s count runs inside the rest). Checked on
    // the site alone, an early request went unseen: the site had not heard it yet.
    void bannerCountsFromTheGridsFigure()
    {
        GameCatagory platform;
        platform.id = 7;
        platform.img = QStringLiteral("logo.png");
        JpBanner banner(7, platform, 1000.0, nullptr, kit::JackpotCounter::siteRequest(), *clock);
        QVERIFY(banner.number());
        QCOMPARE(banner.heightForWidth(400), qRound(400 / (500.0 / 110.0)));
        clock->advance(0);
        QTRY_COMPARE(asked(), 1);
        QTRY_VERIFY(banner.number()->counter()->hasFigure());
        QCOMPARE(banner.number()->counter()->figure(), 980.0);
        QVERIFY(banner.number()->bannerMode());
        QTRY_COMPARE(askingNow(), 0);
        clock->advance(95'000 - 1);
        QCOMPARE(askingNow(), 0);
        clock->advance(1);
        QCOMPARE(askingNow(), 1);
        QTRY_COMPARE(asked(), 2);
        QTRY_COMPARE(askingNow(), 0);  // answered: nothing left under way for the next test
    }

    void bannerWithoutAFigureTakesNoRoom_data()
    {
        QTest::addColumn<std::optional<double>>("jackpot");
        QTest::newRow("0") << std::optional<double>(0.0);
        QTest::newRow("absent") << std::optional<double>();
    }
    void bannerWithoutAFigureTakesNoRoom()
    {
        QFETCH(std::optional<double>, jackpot);
        JpBanner banner(7, GameCatagory{}, jackpot, nullptr, kit::JackpotCounter::siteRequest(), *clock);
        QVERIFY(banner.isHidden());
        QCOMPARE(banner.heightForWidth(400), 0);
        QVERIFY(!banner.number());
        clock->advance(200'000);
        QCOMPARE(askingNow(), 0);
        QCOMPARE(asked(), 0);
    }

    // A figure asked for is not shown by a banner that has gone meanwhile, and its cycle ends.
    void nothingRunsAfterTheBannerIsGone()
    {
        f->site.hold("/Game/jackpot");
        auto* banner = new JpBanner(7, GameCatagory{}, 1000.0, nullptr, kit::JackpotCounter::siteRequest(), *clock);
        clock->advance(0);
        QTRY_COMPARE(f->site.waiting("/Game/jackpot"), 1);
        delete banner;
        test_support::RepliesTakenIn replies(QStringLiteral("/Game/jackpot"));
        f->site.release("/Game/jackpot");
        QTRY_COMPARE(replies.count, 1);
        clock->advance(400'000);
        QCOMPARE(askingNow(), 0);
        QCOMPARE(asked(), 1);
    }

    void crownOpensTheWinnersOfThePlatform()
    {
        f->site.answer("/Game/jackpotWinner", Reply::envelope(QJsonArray{}));
        auto* number = new AnimatedNumber(Settings::counter(7, false, false), false, nullptr,
                                          kit::JackpotCounter::siteRequest(), *clock);
        f->nav->openPage(number, QStringLiteral("page"));
        clock->advance(1000);
        QTRY_VERIFY(number->crownButton()->isVisible());
        number->crownButton()->click();
        QVERIFY(f->onTop<JpListView>());
        QTRY_COMPARE(f->site.count("/Game/jackpotWinner"), 1);
        const auto request = f->site.requestsTo("/Game/jackpotWinner").first();
        QCOMPARE(lobby_site::asked(request, "id"), 7);
        QCOMPARE(lobby_site::asked(request, "type"), -1);
        QVERIFY(f->nav->current()->barrierDismissible());
    }

    void winnersList()
    {
        f->site.hold("/Game/jackpotWinner");
        f->site.answer("/Game/jackpotWinner",
                       Reply::envelope(QJsonArray{QJsonObject{{"account", "al***"}, {"amount", 1500}, {"datetime", 0}},
                                                  QJsonObject{{"account", "bo***"}, {"amount", "12.25"}}}));
        JpListView view(7, 2);
        QVERIFY(view.showsEmpty());
        QTRY_COMPARE(f->site.waiting("/Game/jackpotWinner"), 1);
        QCOMPARE(lobby_site::asked(f->site.requestsTo("/Game/jackpotWinner").first(), "type"), 2);
        f->site.release("/Game/jackpotWinner");
        QTRY_COMPARE(view.winners().size(), 2);
        QVERIFY(!view.showsEmpty());
        QCOMPARE(JpListView::rowTexts(view.winners().at(0)).mid(1), (QStringList{"al***", "1500.0"}));
        QCOMPARE(JpListView::rowTexts(view.winners().at(1)).mid(1), (QStringList{"bo***", "12.25"}));
    }

    void winnersListStaysEmptyAfterAFailure()
    {
        f->site.answer("/Game/jackpotWinner", Reply::json("down", 500));
        test_support::RepliesTakenIn replies(QStringLiteral("/Game/jackpotWinner"));
        JpListView view(7, std::nullopt);
        QTRY_COMPARE(replies.count, 1);
        QVERIFY(view.showsEmpty());
        QVERIFY(view.winners().isEmpty());
    }

    // The panel's rows: provider, hall icon, platform, type; each row asks with its own type
    // (none for fc and jdb) and its list button opens the winners of that type.
    void loginJackpotRows()
    {
        f->site.answer("/Game/jackpotWinner", Reply::envelope(QJsonArray{}));
        auto* panel = new LoginJackpotView(nullptr, kit::JackpotCounter::siteRequest(), *clock);
        f->nav->openPage(panel, QStringLiteral("login"));
        QStringList rows;
        for (const LoginJackpotView::Block& block : LoginJackpotView::blocks())
            for (const JpDetail& d : block.details)
                rows.append(QStringLiteral("%1,%2,%3,%4").arg(block.provider).arg(d.gameType).arg(d.platformId)
                                .arg(d.type ? QString::number(*d.type) : QStringLiteral("-")));
        QCOMPARE(rows, (QStringList{"jili,1,1,1", "jili,9,1,2", "fc,0,2,-", "jdb,0,3,-"}));
        QCOMPARE(panel->rows().size(), 4);

        // Banner counters: all four ask at once, each for its platform and type.
        clock->advance(0);
        QTRY_COMPARE(asked(), 4);
        QStringList askedFor;
        for (const auto& request : f->site.requestsTo("/Game/jackpot"))
            askedFor.append(QStringLiteral("%1/%2").arg(lobby_site::asked(request, "id")).arg(lobby_site::asked(request, "type")));
        askedFor.sort();
        QCOMPARE(askedFor, (QStringList{"1/1", "1/2", "2/-1", "3/-1"}));
        for (LoginJpRow* row : panel->rows()) {
            QVERIFY(row->number()->bannerMode());
            QVERIFY(!row->number()->crownButton()->isVisibleTo(row->number()));
        }

        panel->rows().at(1)->listButton()->click();
        QVERIFY(f->onTop<JpListView>());
        QTRY_COMPARE(f->site.count("/Game/jackpotWinner"), 1);
        const auto request = f->site.requestsTo("/Game/jackpotWinner").first();
        QCOMPARE(lobby_site::asked(request, "id"), 1);
        QCOMPARE(lobby_site::asked(request, "type"), 2);
    }

    // Regression: a row's figure was cut off at its area's end ("19,364.3" lost its last digits on
    // a phone) and at its foot (the commas' tails), the counter being as large as its area and no
    // larger. The figure keeps its size and its row makes room for it, beside the list button.
    void loginJackpotFiguresShowWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("figure");
        QTest::newRow("phone") << QSize(390, 844) << 19364.38;
        QTest::newRow("phone, a long figure") << QSize(390, 844) << 1209932.51;
        QTest::newRow("tablet") << QSize(1024, 768) << 19364.38;
    }
    void loginJackpotFiguresShowWhole()
    {
        QFETCH(QSize, size);
        QFETCH(double, figure);
        f->nav->resize(size);
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{lobby_site::figure(2, figure)}));
        auto* panel = new LoginJackpotView(nullptr, kit::JackpotCounter::siteRequest(), *clock);
        // As the log-in page holds it: at the foot of a scrolling column, as high as it asks.
        f->nav->openPage(kit::verticalScroller(panel, kit::ScrollBarStyle{}), QStringLiteral("login"));
        clock->advance(0);
        QTRY_COMPARE(asked(), 4);
        LoginJpRow* row = panel->rows().at(2);
        AnimatedNumber* number = row->number();
        QTRY_VERIFY(number->counter()->hasFigure());
        clock->advance(15'000);
        QTRY_VERIFY(!number->counter()->isCounting());
        QCoreApplication::sendPostedEvents();
        QTRY_VERIFY(number->figureBox().right() <= number->width());
        QTRY_VERIFY2(number->figureBox().bottom() <= number->height(),
                 qPrintable(QStringLiteral("%1 in %2").arg(number->figureBox().bottom()).arg(number->height())));
        QCOMPARE(number->shownTextSize(), number->textSize());
        // Beside the list button, not under it, and within the window's width.
        QVERIFY(number->geometry().right() < row->listButton()->geometry().left());
        const QRect button(row->listButton()->mapTo(f->nav.get(), QPoint(0, 0)), row->listButton()->size());
        QVERIFY2(button.right() < size.width(), qPrintable(QString::number(button.right())));
    }
};

QTEST_MAIN(TstJackpotViews)
#include "tst_jackpot_views.moc"
