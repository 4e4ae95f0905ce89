// Pictures of the template-5 lobby at phone (390x844) and tablet (1024x768) size in both
// template-5 themes, written as PNG files to be looked at: every hall's page under the hall tabs
// (the slot page also whole, with a jackpot banner and in search mode), with the checks that the
// tabs and the page stand inside the window.
//
// Files go to $PELLORIN_GALLERY_DIR/t5_games, else to "gallery/t5_games" beside the test program.

#include "component/expandable_grid_view.h"
#include "kit/kit_fixture.h"
#include "kit/wrap_row.h"
#include "origin_lobby/lobby_site.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/grid_category_pages.h"
#include "support/gallery.h"
#include "support/screens.h"
#include "template5_app/components/index/t5_top_tabs_item.h"
#include "template5_app/page/gsp/t5_recent_game_page.h"
#include "template5_app/page/t5_index_page.h"
#include "util/theme/t5_theme_manager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using test_support::Reply;
using test_support::sizeName;

namespace {

// The folder is fixed here, so callers pass only the name, which they build from the data row's
// tag to keep the pictures of different rows apart.
void save(const QImage& image, const QString& name) { test_support::saveToGallery(image, QStringLiteral("t5_games"), name); }

// The home page's ground under the lobby (the lobby paints none).
class Ground : public QWidget {
protected:
    // Reads the theme at each paint and makes the brush for the whole widget, not for the part
    // being repainted, so a partial repaint lays the same ground as a full one.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), T5ThemeManager::instance().bgColor().brush(QRectF(rect())));
    }
};

// One platform as "/Game/platformList" answers it, with its games inside. Game ids start at a
// hundred times the platform's id: platform 5 with three games has 500, 501 and 502, so ids stay
// distinct between platforms up to a hundred games each.
QJsonObject platformJson(int id, const QString& gm, const QString& title, int games)
{
    const char* names[] = {"Fortune Gems", "Super Ace", "Money Coming", "Golden Empire", "Boxing King",
                           "Crazy777",     "Fortune Tree", "Lucky Ball", "Mega Ace",     "Jungle King"};
    QJsonArray list;
    // Titles come round again after ten games while code and id keep counting, so a longer list
    // would repeat titles but not games.
    for (int i = 0; i < games; ++i)
        list.append(QJsonObject{{"title", QString::fromLatin1(names[i % 10])},
                                {"code", gm + QString::number(i)}, {"game_platform_id", id}, {"id", id * 100 + i}});
    return QJsonObject{{"id", id}, {"gm", gm}, {"title", title}, {"status", 1}, {"maintenance_flag", 0},
                       {"game_platform_detail", list}};
}

}  // namespace

class TstT5GamesGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // What the window shows has come to rest: pictures in, folds and turns ended, places kept.
    void settle() { test_support::settle(app->nav.get()); }

private slots:
    // Runs after each data row, failed ones included. The fixture goes first, so the theme and the
    // layout kit are reset only once it is gone; both are shared by the whole process and would
    // otherwise reach the next row.
    void cleanup()
    {
        app.reset();
        T5ThemeManager::instance().clearForTesting();
        kit::resetLayoutKitForTesting();
    }

    void halls_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("theme");
        const char* halls[] = {"slot", "live", "sport", "lottery", "rngtable", "cockfight", "arcade", "fish", "hot", "recent"};
        // Six halls in two sizes and two themes make 24 rows. The numbers are positions in
        // `halls`, so 5 is the cockfight hall and 9 the recent one. The tag also ends up in the
        // file names.
        for (int tab : {0, 1, 2, 5, 8, 9})
            for (QSize size : {QSize(390, 844), QSize(1024, 768)})
                for (int theme : {0, 1})
                    QTest::newRow(qPrintable(QStringLiteral("%1_%2_theme%3").arg(halls[tab], sizeName(size)).arg(theme)))
                        << tab << size << theme;
    }
    void halls()
    {
        QFETCH(int, tab);
        QFETCH(QSize, size);
        QFETCH(int, theme);
        app = std::make_unique<test_support::AppFixture>();
        // Layout and theme are chosen before the window and the lobby are built, so that both are
        // made under them.
        kit_tests::useLayout(AppVersion::t5);
        T5ThemeManager::instance().setCurrentTheme(*t5AllThemes().at(theme));
        // Tab 9 is the recent hall, whose page offers a log-in button instead of its grid to a
        // player who is not logged in.
        if (tab == 9)
            test_support::logIn();
        // The halls stand in the order of `halls` in the data function. Their ids skip 6, so
        // position and id differ: Recent is tab 9 but has id 11.
        app->site.answer("/Game/hallList",
                         Reply::envelope(QJsonArray{QJsonObject{{"id", 1}, {"title", "Slot"}}, QJsonObject{{"id", 2}, {"title", "Live"}},
                                                    QJsonObject{{"id", 3}, {"title", "Sport"}}, QJsonObject{{"id", 4}, {"title", "Lottery"}},
                                                    QJsonObject{{"id", 5}, {"title", "Board"}}, QJsonObject{{"id", 7}, {"title", "Cockfight"}},
                                                    QJsonObject{{"id", 8}, {"title", "Arcade"}}, QJsonObject{{"id", 9}, {"title", "Fish"}},
                                                    QJsonObject{{"id", 10}, {"title", "Hot"}}, QJsonObject{{"id", 11}, {"title", "Recent"}}}));
        app->site.answer("/Game/getHallGameList", Reply::envelope(QJsonArray{}));
        app->site.answer("/Site/floatList", Reply::envelope(QJsonArray{}));
        app->site.answer("/Game/platformList",
                         Reply::envelope(QJsonArray{platformJson(1, "jili", "JILI", 10), platformJson(5, "dg", "Dream Gaming", 3),
                                                    platformJson(6, "wm", "WM Casino", 4)}));
        // The jackpot names platform 1, "jili", which is the first platform of the list above; the
        // slot page's banner is waited for further down.
        app->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{QJsonObject{{"game_platform_id", 1}, {"gm", "jili"}, {"jackpot", 1234567.89}}}));
        app->site.answer("/Game/gameTab",
                         Reply::envelope(QJsonArray{lobby_site::hotTab(1, "Hot Slots"), lobby_site::hotTab(2, "Table Games"),
                                                    lobby_site::hotTab(3, "Jackpots")}));
        engine::Navigator* nav = kit_tests::openWindow(*app, size);
        auto* ground = new Ground;
        auto* column = new QVBoxLayout(ground);
        column->setContentsMargins(0, 0, 0, 0);
        auto* lobby = new T5IndexPage(tab);
        column->addWidget(lobby);
        // The spy is in place before the page opens, so that a signal sent during the opening is
        // not lost.
        QSignalSpy loaded(lobby, &IndexPage::loaded);
        nav->openPage(ground, QStringLiteral("lobby"));
        // wait() sees only a signal that comes while it waits, so a lobby that has already started
        // is accepted first.
        QVERIFY(lobby->started() || loaded.wait(5000));
        QTRY_VERIFY(!lobby->t5Tabs().isEmpty());
        // The result is not checked: after three seconds the test goes on with whatever pictures
        // have arrived.
        QTest::qWaitFor([nav] { return test_support::picturesSettled(nav); }, 3000);
        settle();
        // Each tab is mapped into the navigator's coordinates, because its own position is
        // relative to its parent and says nothing about the window's edges.
        for (T5TopTabsItem* item : lobby->t5Tabs())
            QVERIFY(QRect(QPoint(), size).contains(QRect(item->mapTo(nav, QPoint()), item->size())));
        save(nav->grab().toImage(), QStringLiteral("lobby_") + QString::fromLatin1(QTest::currentDataTag()));
        if (tab == 0) {
            auto* slot = qobject_cast<GridCategoryPage*>(lobby->pages().first());
            QVERIFY(slot);
            auto* grid = slot->grid();
            QVERIFY(grid);
            QTRY_VERIFY(grid->banner());
            settle();
            // Grabs the scroll area's content instead of the window, so the picture also holds
            // what lies below the visible part.
            save(slot->frame()->scrollArea()->widget()->grab().toImage(),
                 QStringLiteral("slot_whole_") + QString::fromLatin1(QTest::currentDataTag()));
            // Two of the ten JILI titles hold this word, Fortune Gems and Fortune Tree, so the
            // search picture has matches to show.
            grid->searchField()->setText(QStringLiteral("fortune"));
            settle();
            save(slot->frame()->scrollArea()->widget()->grab().toImage(),
                 QStringLiteral("slot_search_") + QString::fromLatin1(QTest::currentDataTag()));
        }
    }
};

QTEST_MAIN(TstT5GamesGallery)
#include "tst_t5_games_gallery.moc"
