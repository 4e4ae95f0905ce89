// The default lobby against a scripted site: which halls get a tab and a page, the start
// sequence when the hall game list fails, the chosen tab, the category frame (site floats by
// hall and place, back-to-top, the narrow form while no wide grid is plugged in), the grid
// pages' pictures (in the template-5 lobby too), and the "/me" page.

#include "component/expandable_grid_view.h"
#include "component/provider_menus.h"
#include "component/sitefloat_widget.h"
#include "flows/game_grid.h"
#include "flows/part_load.h"
#include "kit/page_scaffold.h"
#include "kit/wrap_row.h"
#include "lobby_site.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/grid_category_pages.h"
#include "pages/index_page.h"
#include "pages/origin_page_table.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "template5_app/page/t5_index_page.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLayout>
#include <algorithm>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using test_support::Reply;

namespace {

QJsonObject siteFloat(qint64 position, qint64 hall)
{
    return {{"position", position}, {"hall_id", hall}, {"url", "https://example.com"}, {"target", 1},
            {"file_path", "f.png"}};
}

int floatsIn(QWidget* column)
{
    return column ? int(column->findChildren<SiteFloatWidget*>().size()) : 0;
}

// The grid page of the `kind` row, or nullptr when `page` is another page.
GridCategoryPage* gridPage(QWidget* page, const char* kind)
{
    auto* grid = qobject_cast<GridCategoryPage*>(page);
    return grid && qstrcmp(grid->hall().kind, kind) == 0 ? grid : nullptr;
}

}  // namespace

class TstLobbyPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;

    IndexPage* openLobby(int initialTab = 0, QSize size = {390, 844})
    {
        return lobby_site::openLobby<IndexPage>(*f, initialTab, size);
    }

    static QStringList codes(const IndexPage* lobby)
    {
        QStringList out;
        for (const TopGameCatagory& c : lobby->categories())
            out.append(c.code);
        return out;
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
        f->site.answer("/Game/platformList", Reply::envelope(lobby_site::platforms(2)));
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{}));
        f->site.answer("/Game/getHallGameList", Reply::envelope(QJsonArray{}));
        f->site.answer("/Site/floatList", Reply::envelope(QJsonArray{siteFloat(1, 0), siteFloat(4, 1), siteFloat(6, 10)}));
    }
    void cleanup() { f.reset(); }

    void hallsTheLayoutKnows_data()
    {
        QTest::addColumn<QJsonArray>("halls");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("1, 6, 10") << lobby_site::halls({1, 6, 10}) << QStringList{"slot", "hot"};
        QTest::newRow("every known hall") << lobby_site::halls({1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
                                          << QStringList{"slot", "live", "sport", "lottery", "rngtable", "cockfight",
                                                         "arcade", "fish", "hot", "recent"};
        QTest::newRow("the same hall twice") << lobby_site::halls({9, 9}) << QStringList{"fish", "fish"};
        QTest::newRow("none known") << lobby_site::halls({6, 12}) << QStringList{};
    }
    void hallsTheLayoutKnows()
    {
        QFETCH(QJsonArray, halls);
        QFETCH(QStringList, codes);
        f->site.answer("/Game/hallList", Reply::envelope(halls));
        IndexPage* lobby = openLobby();
        QCOMPARE(TstLobbyPage::codes(lobby), codes);
        QCOMPARE(lobby->pages().size(), codes.size());
        QCOMPARE(lobby->tabs().size(), codes.size());
        if (!codes.isEmpty()) {
            QCOMPARE(lobby->categories().first().title, QStringLiteral("Hall %1").arg(halls.first().toObject()["id"].toInt()));
            QVERIFY(lobby->tabs().first()->isSelected());
            QVERIFY(lobby->pages().first()->isVisibleTo(lobby));
        }
    }

    // The hall game list is asked for but its answer is not needed: a failure of it must not
    // leave the lobby without its halls and floats.
    void aFailedHallGameListStillShowsTheHalls()
    {
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 6, 10})));
        f->site.answer("/Game/getHallGameList", Reply::json("down", 500));
        IndexPage* lobby = openLobby();
        QCOMPARE(f->site.count("/Game/getHallGameList"), 1);
        QCOMPARE(codes(lobby), (QStringList{"slot", "hot"}));
        QCOMPARE(lobby->siteFloats().size(), 3);
        QCOMPARE(f->site.paths().indexOf("/Game/hallList") < f->site.paths().indexOf("/Site/floatList"), true);
    }

    // Fault: a failed hall list left the plain area alone, with no word of the failure and no
    // way to ask again. The failure stands in the pages' place with its retry, which brings the
    // halls once the site answers.
    void aFailedHallListShowsItsFailureInThePagesPlace()
    {
        f->site.answer("/Game/hallList", Reply::json("down", 500));
        IndexPage* lobby = openLobby();
        QVERIFY(lobby->pages().isEmpty());
        QVERIFY(lobby->tabs().isEmpty());
        kit::PageScaffold* failure = lobby->hallsLoad()->failure();
        QVERIFY(failure->isVisibleTo(lobby));
        QCOMPARE(failure->state(), kit::PageScaffold::State::Failed);
        QVERIFY(!failure->stateText().isEmpty());
        QVERIFY(failure->retryButton()->isVisibleTo(lobby));
        // The whole area under the tabs.
        QCOMPARE(failure->mapTo(lobby, QPoint(0, failure->height() - 1)).y(), lobby->rect().bottom());

        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 9})));
        QSignalSpy loaded(lobby, &IndexPage::loaded);
        QTest::mouseClick(failure->retryButton(), Qt::LeftButton);
        QVERIFY(loaded.wait(test_support::kPatientMs));
        QCOMPARE(codes(lobby), (QStringList{"slot", "fish"}));
        QVERIFY(lobby->pages().first()->isVisibleTo(lobby));
        QVERIFY(!failure->isVisibleTo(lobby));
    }

    void tabsSwitchPagesThatKeepTheirState()
    {
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 9})));
        IndexPage* lobby = openLobby();
        auto* slot = gridPage(lobby->pages().at(0), "slot");
        QVERIFY(slot);
        QTest::mouseClick(lobby->tabs().at(1), Qt::LeftButton);
        QCOMPARE(lobby->selectedTab(), 1);
        auto* fish = gridPage(lobby->pages().at(1), "fish");
        QVERIFY(fish);
        QVERIFY(!slot->isVisibleTo(lobby));
        QVERIFY(fish->isVisibleTo(lobby));
        QVERIFY(lobby->tabs().at(1)->isSelected() && !lobby->tabs().at(0)->isSelected());
        lobby->rebuild();
        QCOMPARE(lobby->pages().at(0), slot);
        QCOMPARE(lobby->selectedTab(), 1);
        QTest::mouseClick(lobby->tabs().at(0), Qt::LeftButton);
        QCOMPARE(lobby->pages().at(1), fish);
        QVERIFY(slot->isVisibleTo(lobby) && !fish->isVisibleTo(lobby));
    }

    // A hall's page is made when its tab is first chosen, not when the halls arrive: every page
    // holds its own slider, grid and footer, with their requests and pictures, from the start.
    void hallPagesAreMadeWhenTheirTabIsFirstChosen_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("origin") << "origin";
        QTest::newRow("t5") << "t5";
    }
    void hallPagesAreMadeWhenTheirTabIsFirstChosen()
    {
        QFETCH(QString, layout);
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 9, 4})));
        f->nav->resize(390, 844);
        IndexPage* lobby = layout == u"t5" ? new T5IndexPage(0) : new IndexPage(0);
        QSignalSpy loaded(lobby, &IndexPage::loaded);
        f->nav->openPage(lobby, QStringLiteral("lobby"));
        QVERIFY(lobby->started() || loaded.wait(5000));
        QCOMPARE(lobby->pages().size(), 3);
        QVERIFY(lobby->pages().at(0) && lobby->pages().at(0)->isVisibleTo(lobby));
        QVERIFY(!lobby->pages().at(1));
        QVERIFY(!lobby->pages().at(2));

        lobby->selectTab(2);
        QWidget* lottery = lobby->pages().at(2);
        QVERIFY(qobject_cast<GridCategoryPage*>(lottery));
        QVERIFY(lottery->isVisibleTo(lobby));
        QVERIFY(!lobby->pages().at(0)->isVisibleTo(lobby));
        QVERIFY(!lobby->pages().at(1));
        QTRY_VERIFY(std::ranges::any_of(f->site.requestsTo("/Game/platformList"), [](const auto& request) {
            return lobby_site::asked(request, "hall_id") == 4;
        }));
        for (const auto& request : f->site.requestsTo("/Game/platformList"))
            QVERIFY(lobby_site::asked(request, "hall_id") != 9);

        // Made once: the page keeps its state when its tab is chosen again.
        lobby->selectTab(1);
        QVERIFY(lobby->pages().at(1));
        lobby->selectTab(2);
        QCOMPARE(lobby->pages().at(2), lottery);
        // The stage keeps the tabs' order, whatever order the pages were made in.
        const auto* stage = lottery->parentWidget()->layout();
        QCOMPARE(stage->indexOf(lobby->pages().at(0)), 0);
        QCOMPARE(stage->indexOf(lobby->pages().at(1)), 1);
        QCOMPARE(stage->indexOf(lottery), 2);
    }

    // An initial tab past the pages shows none until a tab is tapped.
    void anInitialTabPastThePagesShowsNone()
    {
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 9, 10, 11})));
        IndexPage* lobby = openLobby(6);
        for (QWidget* page : lobby->pages())
            QVERIFY(!page);
        for (TopTabsItem* tab : lobby->tabs())
            QVERIFY(!tab->isSelected());
        lobby->selectTab(2);
        QVERIFY(lobby->pages().at(2)->isVisibleTo(lobby));
    }

    void gridPagesGiveTheirPicture_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<qint64>("hall");
        QTest::addColumn<QString>("icon");
        const struct {
            const char* name;
            qint64 hall;
            const char* icon;
        } rows[] = {
            {"slot", 1, "assets/toptabs/icon_slot_selected.png"},
            {"lottery", 4, "assets/toptabs/icon_lottery_selected.png"},
            {"board", 5, "assets/toptabs/icon_rngtable_selected.png"},
            {"arcade takes the slot picture", 8, "assets/toptabs/icon_slot_selected.png"},
            {"fish", 9, "assets/toptabs/icon_fish_selected.png"},
        };
        for (const char* layout : {"origin", "t5"})
            for (const auto& row : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(layout), QLatin1String(row.name))))
                    << QString::fromLatin1(layout) << row.hall << QString::fromLatin1(row.icon);
    }
    void gridPagesGiveTheirPicture()
    {
        QFETCH(QString, layout);
        QFETCH(qint64, hall);
        QFETCH(QString, icon);
        const std::optional<IndexPage::Hall> entry =
            layout == u"t5" ? T5IndexPage::t5HallOf(hall) : IndexPage::hallOf(hall);
        QVERIFY(entry && entry->page);
        auto* page = qobject_cast<GridCategoryPage*>(entry->page(hall, {}));
        QVERIFY(page);
        f->nav->openPage(page, QStringLiteral("page"));
        QCOMPARE(page->allTabIcon(), icon);
        QVERIFY(page->grid());
        QTRY_COMPARE(f->site.count("/Game/platformList"), 1);
        QCOMPARE(lobby_site::asked(f->site.requestsTo("/Game/platformList").first(), "hall_id"), hall);
        delete page;
    }

    // ---- the category frame

    void siteFloatsOfThePageAndEveryHall()
    {
        const QList<SiteFloat> floats = {
            SiteFloat{1, QStringLiteral("https://a"), 0, 1, QStringLiteral("a.png")},
            SiteFloat{1, QStringLiteral("https://b"), 1, 1, QStringLiteral("b.png")},
            SiteFloat{1, QStringLiteral("https://c"), 9, 1, QStringLiteral("c.png")},
            SiteFloat{5, QStringLiteral("https://d"), 1, 1, QStringLiteral("d.png")},
            SiteFloat{6, QStringLiteral("https://e"), 0, 1, QStringLiteral("e.png")},
        };
        auto* frame = new CategoryPageFrame(1, floats);
        f->nav->openPage(frame, QStringLiteral("frame"));
        QCOMPARE(floatsIn(frame->floatColumn(1)), 2);
        QVERIFY(!frame->floatColumn(2));
        QCOMPARE(floatsIn(frame->floatColumn(5)), 1);
        QCOMPARE(floatsIn(frame->floatColumn(6)), 1);
        // Position 6 stands directly above the back-to-top button, at the right.
        QWidget* six = frame->floatColumn(6);
        QCOMPARE(six->parentWidget(), frame->backToTopButton()->parentWidget());
    }

    void backToTopPastThirty()
    {
        auto* frame = new CategoryPageFrame(1, {});
        auto* tall = new QWidget;
        tall->setMinimumHeight(3000);
        frame->setContent([tall](LayoutType) { return tall; }, false);
        f->nav->openPage(frame, QStringLiteral("frame"));
        QVERIFY(!frame->scaffold()->showsBackToTopAt(30));
        QVERIFY(frame->scaffold()->showsBackToTopAt(30.5));
        QScrollBar* bar = frame->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 100);
        bar->setValue(30);
        QVERIFY(!frame->backToTopShown());
        bar->setValue(31);
        QVERIFY(frame->backToTopShown());
        QCOMPARE(frame->backToTopButton()->size(), QSize(40, 40));
        QTest::mouseClick(frame->backToTopButton(), Qt::LeftButton);
        QTRY_COMPARE(bar->value(), 0);
        QVERIFY(!frame->backToTopShown());
    }

    // Without a wide grid, a wide page shows the narrow form; the slider and the footer stand
    // around the content when the layout has them.
    void formsOfTheFrame()
    {
        // The layout's own parts are swapped for this case's.
        origin_pages::ScopedLobbyParts none({});
        auto* page = new GridCategoryPage(*gridHallOf(1), {});
        f->nav->resize(1024, 768);
        f->nav->openPage(page, QStringLiteral("page"));
        QCOMPARE(page->frame()->layoutType(), LayoutType::mobile);
        QVERIFY(page->grid());
        QVERIFY(!page->frame()->slider());

        origin_pages::ScopedLobbyParts plugged({.frame = {[](qint64 hallId) {
                                                             auto* s = new QWidget;
                                                             s->setObjectName(QStringLiteral("slider %1").arg(hallId));
                                                             s->setFixedHeight(100);
                                                             return s;
                                                         },
                                                         [] { return new QWidget; }},
                                                .wideGrid = [](const QString&, qint64, const GridHandover*) {
                                                    auto* w = new QWidget;
                                                    w->setObjectName(QStringLiteral("wide"));
                                                    return w;
                                                }});
        auto* wide = new GridCategoryPage(*gridHallOf(1), {});
        f->nav->openPage(wide, QStringLiteral("wide"));
        QTRY_COMPARE(wide->frame()->layoutType(), LayoutType::web);
        QCOMPARE(wide->frame()->content()->objectName(), QStringLiteral("wide"));
        QVERIFY(!wide->frame()->slider());
        f->nav->resize(700, 768);
        QTRY_COMPARE(wide->frame()->layoutType(), LayoutType::mobile);
        QVERIFY(wide->grid());
        QCOMPARE(wide->frame()->slider()->objectName(), QStringLiteral("slider 1"));
        QVERIFY(wide->frame()->footer());
        QVERIFY(wide->grid()->minimumHeight() >= 768 / 2);
    }

    // A grid page of the default lobby shows another grid past 700 of width. What the player did
    // in the grid of one form goes on in the other's, both ways: the text typed (and the results
    // shown are that text's), search mode, the chosen platform, the recommendations, the keyboard,
    // the platform's jackpot figure; the hall's platforms are not asked for again.
    // Template-5's grid page keeps one grid at every width.
    void theSearchOutlivesTheSwitchOfForm_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<GameListStyle>("style");
        QTest::newRow("origin, logo row") << "origin" << GameListStyle::animated;
        QTest::newRow("origin, tile grid") << "origin" << GameListStyle::newVersion;
        QTest::newRow("origin, old tabs") << "origin" << GameListStyle::old;
        QTest::newRow("t5, logo row") << "t5" << GameListStyle::animated;
        QTest::newRow("t5, tile grid") << "t5" << GameListStyle::newVersion;
    }
    void theSearchOutlivesTheSwitchOfForm()
    {
        QFETCH(QString, layout);
        QFETCH(GameListStyle, style);
        AuthManager::instance().app().gameListStyle = style;
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1})));
        f->site.answer("/Game/platformList", Reply::envelope(lobby_site::platforms(3, 40)));
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{lobby_site::figure(2, 1234.5)}));
        const bool t5 = layout == u"t5";
        IndexPage* lobby = t5 ? lobby_site::openLobby<T5IndexPage>(*f) : openLobby();
        QVERIFY(QTest::qWaitForWindowActive(f->nav.get()));
        auto* page = gridPage(lobby->pages().at(0), "slot");
        QVERIFY(page);
        QTRY_VERIFY(page->grid() && page->grid()->platformsLoaded());
        const auto titles = [](const QList<Game>& games) {
            QStringList out;
            for (const Game& game : games)
                out.append(game.title.value_or(QString()));
            return out;
        };
        // "P2 game 1" and "P2 game 10" to "P2 game 19", in their order.
        const auto matching = [](int platform, int first) {
            QStringList out{QStringLiteral("P%1 game %2").arg(platform).arg(first)};
            for (int i = 0; i < 10; ++i)
                out.append(QStringLiteral("P%1 game %2%3").arg(platform).arg(first).arg(i));
            return out;
        };

        ExpandableGridView* narrow = page->grid();
        // The logo row keeps its own choice: the player taps it.
        if (narrow->gmRow())
            narrow->gmRow()->tap(1);
        else
            narrow->selectPlatform(1);
        QCOMPARE(narrow->selectedIndex(), 1);
        QTRY_COMPARE(narrow->jackpotValue(), std::optional<double>(1234.5));
        narrow->searchField()->setFocus();
        QTest::keyClicks(narrow->searchField(), QStringLiteral("P2 GAME 1"));
        QCOMPARE(titles(narrow->resultsGrid()->games()), matching(2, 1));
        const QStringList recommended = titles(narrow->recommandGames());
        QVERIFY(!recommended.isEmpty());
        const int asked = f->site.count("/Game/platformList");

        const auto formIs = [&](QSize size, LayoutType form, const QString& text, const QStringList& results) {
            f->nav->resize(size);
            QTRY_COMPARE(page->width(), size.width());
            QTRY_COMPARE(page->frame()->layoutType(), t5 ? LayoutType::mobile : form);
            ExpandableGridView* grid = page->grid();
            QVERIFY(grid);
            QCOMPARE(grid->form(), form == LayoutType::web && !t5 ? GridForm::wide : GridForm::narrow);
            QCOMPARE(grid->searchField()->text(), text);
            QCOMPARE(grid->searchField()->cursorPosition(), text.size());
            QVERIFY(grid->isSearching());
            QVERIFY(grid->closeButton()->isVisibleTo(grid));
            QCOMPARE(grid->selectedIndex(), 1);
            if (grid->gmRow())
                QCOMPARE(grid->gmRow()->selectedIndex(), 1);
            if (grid->makerBar())
                QCOMPARE(grid->makerBar()->selectedIndex(), 1);
            QCOMPARE(titles(grid->mainGrid()->games()).first(), QStringLiteral("P2 game 1"));
            QCOMPARE(titles(grid->resultsGrid()->games()), results);
            QVERIFY(grid->resultsGrid()->isVisibleTo(grid));
            QCOMPARE(titles(grid->recommandGames()), recommended);
            QCOMPARE(grid->jackpotValue(), std::optional<double>(1234.5));
            QVERIFY(grid->banner());
            QVERIFY(grid->chips()->isVisibleTo(grid));
            // The keyboard stays with the field.
            QTRY_VERIFY(grid->searchField()->hasFocus());
            QCOMPARE(f->site.count("/Game/platformList"), asked);
        };
        formIs({1024, 768}, LayoutType::web, QStringLiteral("P2 GAME 1"), matching(2, 1));
        if (QTest::currentTestFailed())
            return;

        // Typed in the wide form, and the window narrowed again.
        ExpandableGridView* wide = page->grid();
        wide->searchField()->clear();
        QTest::keyClicks(wide->searchField(), QStringLiteral("p2 game 2"));
        QCOMPARE(titles(wide->resultsGrid()->games()), matching(2, 2));
        formIs({390, 844}, LayoutType::mobile, QStringLiteral("p2 game 2"), matching(2, 2));
    }

    // The window widened while the chosen platform's jackpot figure was still coming: the wide
    // grid asks for it itself, and shows it.
    void aFigureStillComingIsAskedForByTheOtherForm()
    {
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1})));
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{lobby_site::figure(1, 800)}));
        f->site.hold("/Game/jackpot");
        IndexPage* lobby = openLobby();
        auto* page = gridPage(lobby->pages().at(0), "slot");
        QVERIFY(page);
        QTRY_VERIFY(page->grid() && page->grid()->platformsLoaded());
        QTRY_COMPARE(f->site.count("/Game/jackpot"), 1);
        f->nav->resize(1024, 768);
        QTRY_COMPARE(page->frame()->layoutType(), LayoutType::web);
        QTRY_COMPARE(f->site.count("/Game/jackpot"), 2);
        f->site.release("/Game/jackpot");
        QTRY_COMPARE(page->grid()->jackpotValue(), std::optional<double>(800));
        QVERIFY(page->grid()->banner());
        QCOMPARE(f->site.count("/Game/platformList"), 1);
    }

    void mePage()
    {
        MePage me;
        QCOMPARE(me.bodyText(), QStringLiteral("123"));
    }
};

QTEST_MAIN(TstLobbyPage)
#include "tst_lobby_page.moc"
