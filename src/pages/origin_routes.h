#pragma once
// The default layout's branch of the route table: the names of default_routes, each building
// its page when the route is shown ("/", "/sale", "/service" and "/me" a new HomePage on its
// tab; "/login" the log-in page; "/register" and "/share" their pages with the start link's
// codes; the money and promotion routes the log-in page while nobody is logged in).
//
// The app-download, promotion, deposit, withdrawal and red-packet pages are screens of their
// own that plug in with setPage; until one has, its route gives no page (the log-in page still
// stands in for it while logged out).

#include "engine/navigator.h"
#include "util/default_routes.h"

#include <functional>

namespace origin_routes {

void setPage(default_routes::Page page, std::function<QWidget*()> make);

// The branch as the route table calls it.
engine::PageBuilder generate(const engine::RouteSettings& settings);

// Plugs the lobby and the tab pages into the branch's home pages and the jackpot panel into its
// log-in page. Done when the library loads; a test that cleared the parts plugs them in again.
void plugInPages();

}  // namespace origin_routes
