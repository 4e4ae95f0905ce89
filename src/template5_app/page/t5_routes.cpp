#include "template5_app/page/t5_routes.h"

#include "main.h"
#include "my_app.h"
#include "pages/set_trans_page.h"
#include "services/auth_manager.h"
#include "template5_app/page/t5_page_table.h"
#include "template5_app/t5_style.h"

namespace t5_routes {

namespace {

using default_routes::Page;

bool canBuild(const default_routes::Route& route, bool loggedIn)
{
    if (homeOpeningOf(route, loggedIn))
        return bool(t5_pages::homeBuilder());
    return bool(t5_pages::factory(route.page));
}

QWidget* build(const default_routes::Route& route)
{
    // Whether a session exists counts when the page is built.
    const bool loggedIn = AuthManager::instance().isLogin();
    if (const std::optional<HomeOpening> opening = homeOpeningOf(route, loggedIn))
        return makeHome(*opening);
    return makePage(route.page);
}

}  // namespace

QWidget* makePage(Page page)
{
    const t5_pages::Make make = t5_pages::factory(page);
    QWidget* made = make ? make() : nullptr;
    // The default transfer settings open over the home page's bottom bar: the dialog keeps above
    // it, or its save button lay over the bar's entries.
    if (t5_pages::usesDefaultPage(page))
        if (auto* settings = qobject_cast<SetTransPage*>(made))
            settings->setKeptClearBelow(t5Styles().bottomBar.height);
    return made;
}

QWidget* makeHome(const HomeOpening& opening)
{
    const HomeBuilder& make = t5_pages::homeBuilder();
    return make ? make(opening) : nullptr;
}

std::optional<HomeOpening> homeOpeningOf(const default_routes::Route& route, bool loggedIn)
{
    switch (default_routes::pageToBuild(route, loggedIn)) {
    case Page::home:
        return HomeOpening{route.tab};
    case Page::login:
        return HomeOpening{0, false, true};
    case Page::registration:
        return HomeOpening{0, true, false, main_routine::startCode()};
    default:
        return std::nullopt;
    }
}

engine::PageBuilder generate(const engine::RouteSettings& settings)
{
    const std::optional<default_routes::Route> route = origin_pages::routeOf(settings.name);
    // A money route decides between its page and the log-in form when it is built; the branch
    // has a route for it as soon as either exists.
    if (!route || !(canBuild(*route, true) || canBuild(*route, false)))
        return {};
    return [r = *route]() -> QWidget* { return build(r); };
}

namespace {
const route_table::Registrar registrar(AppVersion::t5, &generate);
}  // namespace

}  // namespace t5_routes
