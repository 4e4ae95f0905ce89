// Pictures of the default lobby's feeds and decorations at phone (390x844) and tablet (1024x768)
// size, written as PNG files to be looked at: the wallet card in an app bar, the marquee bar, the
// leader board with its lines, the hot-game sections of each kind and the footer; with the checks
// that each stands whole inside the window.
//
// Files go to $PELLORIN_GALLERY_DIR/feeds, else to "gallery/feeds" beside the test program.

#include "component/amount_card.h"
#include "component/animated_number/jp_banner.h"
#include "component/animated_number/animated_number.h"
#include "component/hot_game_tab.h"
#include "component/marquee/marquee_row.h"
#include "component/page_footer.h"
#include "component/rank_list.h"
#include "flows/leader_board.h"
#include "kit/kit_fixture.h"
#include "component/big_expandable_grid_view.h"
#include "origin_lobby/lobby_site.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/grid_category_pages.h"
#include "pages/gsp/hot_game_page.h"
#include "pages/gsp/platform_list_pages.h"
#include "pages/gsp/recent_game_page.h"
#include "support/gallery.h"
#include "support/screens.h"
#include "component/recent_game_gridview.h"
#include "util/theme/theme_manager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using test_support::Reply;
using test_support::sizeName;

namespace {

// Fixes the folder for the whole program, so a picture is told apart by its name alone. Names
// below therefore carry the window size, and the page or state where a slot has several.
void save(const QImage& image, const QString& name) { test_support::saveToGallery(image, QStringLiteral("feeds"), name); }

// The lobby's ground under the pieces.
class Ground : public QWidget {
protected:
    // The colour is asked for at each paint and not kept, so a repaint after a change of theme
    // shows the new one.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeManager::instance().backgroundColor());
    }
};

// The app bar the wallet card stands in.
class Bar : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeManager::instance().appbarBgColor());
    }
};

// The code is the first three letters of the title in capitals: "Super Ace" gives "SUP". It is not
// unique, as "Fortune Gems" and "Fortune Tree" both give "FOR". No picture address is set.
HotGame hot(GameMaker maker, const QString& title, qint64 platform = 9)
{
    HotGame h;
    h.gamePlatformId = platform;
    h.maker = maker;
    h.title = title;
    h.code = title.left(3).toUpper();
    return h;
}

// Names repeat after ten games and makers after five, so any n works. The maker without a known
// name falls on i = 4 and 9 ("Boxing King", "Jungle King"), which puts one such tile in a list of
// six or nine. Zero gives an empty list.
QList<HotGame> someGames(int n)
{
    const char* names[] = {"Fortune Gems", "Super Ace", "Money Coming", "Golden Empire", "Boxing King",
                           "Crazy777", "Fortune Tree", "Lucky Ball", "Mega Ace", "Jungle King"};
    const GameMaker makers[] = {GameMaker::jili, GameMaker::fc, GameMaker::pg, GameMaker::jdb, GameMaker::unknown};
    QList<HotGame> games;
    for (int i = 0; i < n; ++i)
        games.append(hot(makers[i % 5], QString::fromLatin1(names[i % 10])));
    return games;
}

// A jackpot section carries its games in groups and leaves the plain list empty; the other kinds
// do the reverse. Both language fields hold the same title, so the picture does not depend on the
// language in use.
HotGameTabContent section(TabDisplay display, const QString& title)
{
    HotGameTabContent c;
    c.display = display;
    c.title = LocaleString{title, title};
    if (display == TabDisplay::jackpot) {
        JpGameArr a;
        a.games = someGames(4);
        JpGameArr b;
        b.games = someGames(3);
        // Two groups of unequal length, 4 and 3 games, so that the picture shows a full group
        // beside a shorter one.
        c.jpGames = {a, b};
    } else {
        c.games = someGames(display == TabDisplay::multi ? 9 : 6);
    }
    return c;
}

// Payouts fall by 7350 a row, so the rows come already ranked: six rows run from 98000.00 to
// 61250.00. They stay positive up to 14 rows (i = 13 gives 2450.00). Account names repeat from the
// ninth row on. The payout is sent as text with its two decimals, while the platform and the time
// are numbers.
QJsonArray boardRows(int n)
{
    const char* names[] = {"alice88", "bobby", "chen_w", "dave2024", "eve", "frankie", "gina_l", "harold"};
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(QJsonObject{{"user_account", names[i % 8]},
                                {"game_name", i % 2 ? "Super Ace" : "Fortune Gems"},
                                {"payout", QString::number(98000 - i * 7350) + ".00"},
                                {"game_platform_id", 1},
                                {"reward_time", 1700000000}});
    return rows;
}

// A platform with one game gives that game its own title; with several they are numbered from 1,
// as in "WM Casino 1" and "WM Casino 2". Game ids are id * 100 + i, so platform 4 with three games
// has 400 to 402, and ids of different platforms stay apart below 100 games each.
QJsonObject platformJson(int id, const QString& gm, const QString& title, int games)
{
    QJsonArray list;
    for (int i = 0; i < games; ++i)
        list.append(QJsonObject{{"title", title + (games > 1 ? QString(" %1").arg(i + 1) : QString())},
                                {"code", gm + QString::number(i)}, {"game_platform_id", id}, {"id", id * 100 + i}});
    return QJsonObject{{"id", id}, {"gm", gm}, {"title", title}, {"status", 1}, {"maintenance_flag", 0},
                       {"game_platform_detail", list}};
}

}  // namespace

// Each data row has a fixture of its own. A slot calls openWindow() first, builds its page, waits
// with settle() and then saves; cleanup() drops the fixture. There is no init(), so app is null
// until openWindow() has run, and settle() must not be called before it.
class TstFeedsGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    engine::Navigator* openWindow(QSize size)
    {
        // The new fixture is built before the assignment would drop an old one. cleanup() has
        // emptied app by now, so two fixtures do not stand side by side.
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(AppVersion::origin);
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        site.title = QStringLiteral("Lucky Star");
        // The site info goes into a singleton that is shared by the whole process, which is why it
        // is set again for each row instead of once.
        AuthManager::instance().setSiteInfo(site);
        // The answers are registered before the window opens, so a request made while it opens
        // finds them. lobbyPieces() counts on the three platforms listed here when it expects
        // three tabs on the leader board.
        app->site.answer("/Game/boardHaveGamePlatform",
                         Reply::envelope(QJsonArray{
                             QJsonObject{{"game_id", 1}, {"title", QJsonObject{{"en", "JILI"}, {"cn", "JILI"}}}},
                             QJsonObject{{"game_id", 12}, {"title", QJsonObject{{"en", "DS88"}, {"cn", "DS88"}}}},
                             QJsonObject{{"game_id", 5}, {"title", QJsonObject{{"en", "Other"}, {"cn", "Other"}}}}}));
        app->site.answer("/Game/leaderBoard", Reply::envelope(boardRows(6)));
        return kit_tests::openWindow(*app, size);
    }

    // What the window shows has come to rest: pictures in, folds and turns ended, places kept.
    void settle() { test_support::settle(app->nav.get()); }

private slots:
    // QtTest runs this after each data row, also when a check in it has failed. The fixture goes
    // first, so its window is gone by the time the layout kit is reset.
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    void walletCard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("known");
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            // newRow() copies the tag, so the pointer into the temporary string need not outlive
            // this statement.
            QTest::newRow(qPrintable(sizeName(size) + "_balance")) << size << true;
            QTest::newRow(qPrintable(sizeName(size) + "_reconnect")) << size << false;
        }
    }
    void walletCard()
    {
        QFETCH(QSize, size);
        QFETCH(bool, known);
        engine::Navigator* nav = openWindow(size);
        // Log-in and site version are both set before the card is made, so the card finds them in
        // place from its first moment.
        test_support::logIn();
        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        // Made without a parent, like the pieces below. Adding a widget to a layout that is
        // installed on another widget hands it to that widget, so bar, card and marquee all end up
        // under the ground and are deleted with it.
        auto* ground = new Ground;
        auto* column = new QVBoxLayout(ground);
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = new Bar;
        bar->setFixedHeight(56);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(8, 0, 8, 0);
        // The stretch before the card takes the spare width and pushes the card to the right end
        // of the bar.
        row->addStretch(1);
        auto* card = new AmountCard;
        row->addWidget(card);
        column->addWidget(bar);
        column->addWidget(new MarqueeRow);
        // Takes the spare height, so that the 56-pixel bar and the marquee stay at the top instead
        // of spreading down the window.
        column->addStretch(1);
        nav->openPage(ground, QStringLiteral("wallet"));
        // The "reconnect" rows skip this step, so the card is shown for a logged-in player whose
        // balance has not come.
        if (known)
            AuthManager::instance().setBalance(1234567.5);
        settle();
        QVERIFY(card->isVisible());
        // The card's corner is mapped to window coordinates first, because its own position is
        // relative to the bar. The whole rectangle has to lie inside, so a card that runs a pixel
        // past the right edge fails.
        QVERIFY(QRect(QPoint(0, 0), size).contains(QRect(card->mapTo(nav, QPoint(0, 0)), card->size())));
        // The text must be empty exactly when no balance was set; a leftover or made-up figure in
        // the "reconnect" rows fails here.
        QCOMPARE(card->balanceText().isEmpty(), !known);
        save(nav->grab().toImage(), QStringLiteral("wallet_card_") + (known ? "balance_" : "reconnect_") + sizeName(size));
    }

    void lobbyPieces_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void lobbyPieces()
    {
        QFETCH(QSize, size);
        engine::Navigator* nav = openWindow(size);
        auto* ground = new Ground;
        auto* outer = new QVBoxLayout(ground);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        // The content follows the width of the viewport, but is not made narrower than its
        // minimum. With the horizontal bar off, a piece that is too wide would be cut at the edge
        // with no way to scroll to it, which is what the width check on the footer guards against.
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A second ground, since the content is also grabbed by itself below and needs the lobby's
        // colour behind it there.
        auto* content = new Ground;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new MarqueeRow);
        auto* rank = new RankList;
        auto* rankRow = new QHBoxLayout;
        // With 11 pixels on each side the board has at most 368 of the phone's 390 pixels. On the
        // tablet 1002 would be free, but the check below holds the board to 700.
        rankRow->setContentsMargins(11, 8, 11, 0);
        rankRow->addWidget(rank);
        column->addLayout(rankRow);
        auto* tabs = new QVBoxLayout;
        tabs->setContentsMargins(6, 0, 6, 0);
        // The second argument is the section's place on the page. It picks the panel picture of a
        // single section; multi and jackpot sections have a picture of their own.
        tabs->addWidget(new HotGameTab(section(TabDisplay::single, "Hot Slots"), 0));
        tabs->addWidget(new HotGameTab(section(TabDisplay::multi, "Table Games"), 1));
        tabs->addWidget(new HotGameTab(section(TabDisplay::jackpot, "Jackpots"), 2));
        column->addLayout(tabs);
        column->addSpacing(20);
        auto* footer = new PageFooter;
        column->addWidget(footer);
        column->addStretch(1);
        area->setWidget(content);
        outer->addWidget(area);
        nav->openPage(ground, QStringLiteral("pieces"));
        // wait() sees just the signals sent while it runs, so the rows must not arrive before it.
        // That holds as long as nothing between openPage() and wait() runs the event loop; put
        // settle() in between and the wait may time out.
        QSignalSpy rows(rank->model(), &kit::LeaderBoardModel::rowsChanged);
        QVERIFY(rows.wait(3000));
        settle();
        QCOMPARE(rank->tabs().size(), 3);
        QVERIFY(rank->width() <= 700);
        QVERIFY(footer->width() <= size.width());
        // The first picture is what the window shows without scrolling. The second renders the
        // content widget at its full height, including the parts below the window's edge.
        save(nav->grab().toImage(), QStringLiteral("pieces_top_") + sizeName(size));
        save(content->grab().toImage(), QStringLiteral("pieces_whole_") + sizeName(size));
    }

    void pages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        // Six pages at two sizes make twelve rows. "recent" and "recent_logged_out" show the same
        // page and differ just in the log-in state.
        for (const char* page : {"hot", "recent", "recent_logged_out", "live", "cockfight", "slot"})
            for (QSize size : {QSize(390, 844), QSize(1024, 768)})
                QTest::newRow(qPrintable(QString::fromLatin1(page) + QLatin1Char('_') + sizeName(size)))
                    << QString::fromLatin1(page) << size;
    }
    void pages()
    {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        engine::Navigator* nav = openWindow(size);
        // Three platforms with 3, 1 and 2 games. The list pages are expected to show three cards,
        // one for each platform and not one for each of the six games.
        app->site.answer("/Game/platformList",
                         Reply::envelope(QJsonArray{platformJson(4, "evolution", "Evolution Live", 3),
                                                    platformJson(5, "dg", "Dream Gaming", 1),
                                                    platformJson(6, "wm", "WM Casino", 2)}));
        app->site.answer("/Game/gameTab",
                         Reply::envelope(QJsonArray{lobby_site::hotTab(1, "Hot Slots"), lobby_site::hotTab(2, "Table Games"),
                                                    lobby_site::hotTab(3, "Jackpots")}));
        // A seven-place jackpot: the banner over the slot grid shows its longest figure.
        app->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{QJsonObject{
                                              {"game_platform_id", 4}, {"gm", "evolution"}, {"jackpot", 1234567.89}}}));
        QWidget* shown = nullptr;
        if (page == QLatin1String("hot")) {
            // Inside this branch the name hides the helper function hot() from the top of the
            // file.
            auto* hot = new HotGamePage(10, {});
            QSignalSpy loaded(hot, &HotGamePage::summaryLoaded);
            nav->openPage(hot, page);
            QVERIFY(loaded.wait(3000));
            shown = hot;
        } else if (page == QLatin1String("slot")) {
            auto* slot = new GridCategoryPage(*gridHallOf(1), {});
            nav->openPage(slot, page);
            // The cast gives null if the page's content is of another kind, so the check below
            // must come before the grid is used.
            auto* grid = qobject_cast<ExpandableGridView*>(slot->frame()->content());
            QVERIFY(grid);
            QSignalSpy arrived(grid, &ExpandableGridView::platformsArrived);
            // The grid is asked first because its platforms may be in already. In that case the
            // signal has been sent, and waiting for it again would time out.
            QVERIFY(grid->platformsLoaded() || arrived.wait(3000));
            // The big grid is expected above a width of 700: the tablet's 1024 gets it, the
            // phone's 390 the plain one.
            QCOMPARE(qobject_cast<BigExpandableGridView*>(grid) != nullptr, size.width() > 700);
            // The banner, its number and the figure come into being one after the other, so each
            // is tested for null before the next is asked for, and the chain is tried again until
            // the figure is there.
            QTRY_VERIFY(grid->banner() && grid->banner()->number() && grid->banner()->number()->counter()->hasFigure());
            // This branch takes a picture of its own before the common settle() at the end, so it
            // has to wait here as well.
            settle();
            // The whole page, down to its footer.
            save(slot->frame()->scrollArea()->widget()->grab().toImage(),
                 QStringLiteral("page_slot_whole_") + sizeName(size));
            shown = slot;
        } else if (page.startsWith(QLatin1String("recent"))) {
            if (page == QLatin1String("recent"))
                test_support::logIn();
            // On the lobby's ground, as the lobby shows it (the page itself draws none).
            auto* ground = new Ground;
            auto* column = new QVBoxLayout(ground);
            column->setContentsMargins(0, 0, 0, 0);
            auto* recent = new RecentGamePage(11);
            column->addWidget(recent);
            nav->openPage(ground, page);
            // The page may have no grid, and then there are no cards to wait for and it is
            // pictured as it stands.
            if (recent->grid())
                QTRY_VERIFY(!recent->grid()->cards().isEmpty());
            shown = recent;
        } else {
            // The cast gives both arms of the conditional a common type; two pointers to different
            // derived pages would not compile without it.
            PlatformListPage* list = page == QLatin1String("live") ? static_cast<PlatformListPage*>(new LiveGamePage(2, {}))
                                                                    : new CockFightPage(7, {});
            QSignalSpy loaded(list, &PlatformListPage::platformsLoaded);
            nav->openPage(list, page);
            QVERIFY(loaded.wait(3000));
            QCOMPARE(list->cards().size(), 3);
            shown = list;
        }
        // From here on the steps are the same for each page. The page must fill the window's width
        // exactly; for the recent games that is checked on the page itself, not on the ground
        // around it.
        settle();
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->width(), size.width());
        save(nav->grab().toImage(), QStringLiteral("page_") + page + QLatin1Char('_') + sizeName(size));
    }
};

QTEST_MAIN(TstFeedsGallery)
#include "tst_feeds_gallery.moc"
