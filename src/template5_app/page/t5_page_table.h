#pragma once
// The template-5 layout's pages, one row each (t5_page_table.cpp reads top to bottom): the page
// and how it is made, or that the layout shows the default layout's page as it is (made as the
// default layout's page table makes it). Its route names and which of them need a session are
// the default layout's (origin_pages::routeOf); "/", the tab routes, "/login" and "/register"
// build the home page, which is made here as well, with the parts its frame is built from.
//
// The lobby's halls are the default layout's hall table (origin_pages::hallRowsOf) made with the
// template-5 pages: the halls whose page is not the template-5 grid page of their row in the grid
// halls' table. The template-5 category pages bring their frames' parts themselves.
//
// Adding a screen is its own source file and one row.

#include "pages/origin_page_table.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/page/t5_routes.h"
#include "util/scoped_swap.h"

#include <vector>

namespace t5_pages {

using Make = origin_pages::Make;

struct Row {
    default_routes::Page page;
    // The default layout's page, as it is (`make` unused).
    bool defaultPage = false;
    Make make;
};

// Every row, in the order of the table.
const std::vector<Row>& rows();

using HallRow = origin_pages::HallRow;

// Every hall row, in the order of the table.
const std::vector<HallRow>& hallRows();

// How the page of `hall` is made; empty for a hall without a row.
IndexPage::PageMaker hallPage(qint64 hall);

// How `page` is made now, the default layout's own for the pages shown as they are; empty for a
// page the layout does not have, or while a test has taken it out.
Make factory(default_routes::Page page);

// Whether the layout shows the default layout's page itself for `page`.
bool usesDefaultPage(default_routes::Page page);

// How the home page is made; empty only while a test has taken it out.
const t5_routes::HomeBuilder& homeBuilder();

// The parts every home page of the layout is built from.
const T5HomeParts& homeParts();

// For tests: `page` is made by `make` (an empty one takes the page out) until this goes out of
// scope.
class ScopedPage {
public:
    ScopedPage(default_routes::Page page, Make make);
    ~ScopedPage();
    ScopedPage(const ScopedPage&) = delete;
    ScopedPage& operator=(const ScopedPage&) = delete;

private:
    default_routes::Page page_;
    std::optional<Row> before_;  // none: the page had no row
};

// For tests: the home page is made by `make` until this goes out of scope.
class ScopedHome : public ScopedSwap<t5_routes::HomeBuilder> {
public:
    explicit ScopedHome(t5_routes::HomeBuilder make);
};

// For tests: the home pages are built from `parts` until this goes out of scope.
class ScopedHomeParts : public ScopedSwap<T5HomeParts> {
public:
    explicit ScopedHomeParts(T5HomeParts parts);
};

}  // namespace t5_pages
