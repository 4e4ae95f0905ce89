#pragma once
// The default layout's pages, one row each (origin_page_table.cpp reads top to bottom): the page,
// the route name that opens it (none for a page that is pushed rather than named: the drawer's
// rows, the game point centre's cards), the home tab it opens on, whether it needs a session (the
// log-in page stands in while nobody is logged in), and how it is made. A page with two names has
// two rows. The home page's parts (lobby, tab pages, drawer, wallet card, marquee row) and the
// log-in page's jackpot panel are made here as well, and the share flow's sign-up page is set from
// here, once.
//
// The lobby's halls have a table of their own: the halls whose page is not the grid page of their
// row in the grid halls' table, and how each one's page is made (hallRowsOf, which the template-5
// layout fills with its own pages). The parts of every category frame (the hall's slider, the
// site footer) and the grid halls' wide grid are made here too.
//
// Adding a screen is its own source file and one row. The template-5 layout reads the same names
// and the rows of the pages it shows as they are.

#include "engine/navigator.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/grid_category_pages.h"
#include "pages/home_page.h"
#include "pages/index_page.h"
#include "util/default_routes.h"
#include "util/scoped_swap.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace origin_pages {

using Make = std::function<QWidget*()>;

struct Row {
    default_routes::Page page;
    const char* route = nullptr;  // nullptr: pushed, never named
    int tab = 0;
    bool needsSession = false;
    Make make;
};

// Every row, in the order of the table.
const std::vector<Row>& rows();

// A lobby hall with a page of its own.
struct HallRow {
    qint64 hall;
    IndexPage::PageMaker make;
};

// Every hall row, in the order of the table.
const std::vector<HallRow>& hallRows();

// How the page of `hall` is made; empty for a hall without a row.
IndexPage::PageMaker hallPage(qint64 hall);

// The hall rows of a layout whose pages of the halls of the lists (live, sport, cockfight), the
// hot games and the recent games are of these classes. The halls are the site's, the same in
// every layout; every other hall the lobby knows is a grid hall.
template <class Live, class Sport, class CockFight, class Hot, class Recent>
std::vector<HallRow> hallRowsOf()
{
    using Floats = QList<SiteFloat>;
    // clang-format off
    return {
        // hall  made by
        {2,      [](qint64 hall, const Floats& floats) -> QWidget* { return new Live(hall, floats); }},
        {3,      [](qint64 hall, const Floats& floats) -> QWidget* { return new Sport(hall, floats); }},
        {7,      [](qint64 hall, const Floats& floats) -> QWidget* { return new CockFight(hall, floats); }},
        {10,     [](qint64 hall, const Floats& floats) -> QWidget* { return new Hot(hall, floats); }},
        // The recent hall has no frame and no floats.
        {11,     [](qint64 hall, const Floats&) -> QWidget* { return new Recent(hall); }},
    };
    // clang-format on
}

// How the page of `hall` is made among `rows`; empty for a hall without a row.
IndexPage::PageMaker hallPageIn(const std::vector<HallRow>& rows, qint64 hall);

// What the lobby's category pages are built from: the parts of every category frame that has none
// of its own, and the wide grid of the grid halls' web form.
struct LobbyParts {
    CategoryPageFrame::Parts frame;
    GridCategoryPage::WideGrid wideGrid;
};

const LobbyParts& lobbyParts();

// The route of a name (compared exactly, letter case counts, after its query part is cut); none for
// a name the table does not hold.
std::optional<default_routes::Route> routeOf(const QString& name);

// How `page` is made now; empty only while a test has taken the page out (ScopedPage).
const Make& factory(default_routes::Page page);

// A new page of that kind; nullptr while a test has taken it out.
QWidget* makePage(default_routes::Page page);

// The parts every home page of the layout is built from.
const HomeParts& homeParts();

// The panel under the log-in page's form.
QWidget* makeJackpotPanel();

// The branch as the route table calls it.
engine::PageBuilder generate(const engine::RouteSettings& settings);

// For tests: every row of `page` is made by `make` (an empty one takes the page out) until this
// goes out of scope.
class ScopedPage {
public:
    ScopedPage(default_routes::Page page, Make make);
    ~ScopedPage();
    ScopedPage(const ScopedPage&) = delete;
    ScopedPage& operator=(const ScopedPage&) = delete;

private:
    default_routes::Page page_;
    std::vector<Make> before_;
};

// For tests: the home pages are built from `parts` until this goes out of scope.
class ScopedHomeParts : public ScopedSwap<HomeParts> {
public:
    explicit ScopedHomeParts(HomeParts parts);
};

// For tests: the category pages are built from `parts` until this goes out of scope.
class ScopedLobbyParts : public ScopedSwap<LobbyParts> {
public:
    explicit ScopedLobbyParts(LobbyParts parts);
};

}  // namespace origin_pages
