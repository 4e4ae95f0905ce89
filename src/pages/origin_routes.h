#pragma once
// The default layout's branch of the route table: the names of default_routes, each building
// its page when the route is shown ("/", "/sale", "/service" and "/me" a new HomePage on its
// tab; "/login" the log-in page; "/register" and "/share" their pages with the start link's
// codes; the money and promotion routes the log-in page while nobody is logged in).
//
// The app-download, promotion, deposit, withdrawal and red-packet pages, and the pages without a
// route name (wallet, records, mail, ...), are screens of their own that plug in with setPage
// (each from its own source file, when the library loads); until one has, its route gives no
// page (the log-in page still stands in for it while logged out) and makePage gives none.

#include "engine/navigator.h"
#include "util/default_routes.h"

#include <functional>

namespace origin_routes {

// Plugs a page in (an empty `make` takes it out again); gives back what was plugged in before.
std::function<QWidget*()> setPage(default_routes::Page page, std::function<QWidget*()> make);

// A new page of a plugged-in screen (see setPage); nullptr while none has plugged in. For the
// pages that are pushed rather than named (the drawer's rows, the game point centre's cards).
QWidget* makePage(default_routes::Page page);

// Whether a screen has plugged in for `page` (see setPage).
bool hasPage(default_routes::Page page);

// The branch as the route table calls it.
engine::PageBuilder generate(const engine::RouteSettings& settings);

// Plugs the lobby and the tab pages into the branch's home pages and the jackpot panel into its
// log-in page. Done when the library loads; a test that cleared the parts plugs them in again.
void plugInPages();

}  // namespace origin_routes
