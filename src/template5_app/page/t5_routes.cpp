#include "template5_app/page/t5_routes.h"

#include "flows/share_page.h"
#include "main.h"
#include "my_app.h"
#include "pages/origin_page_table.h"
#include "pages/set_trans_page.h"
#include "services/auth_manager.h"
#include "template5_app/t5_style.h"

#include <QHash>
#include <utility>

namespace t5_routes {

namespace {

using default_routes::Page;

QHash<int, std::function<QWidget*()>>& pluggedPages()
{
    static QHash<int, std::function<QWidget*()>> pages;
    return pages;
}

HomeBuilder& homeBuilder()
{
    static HomeBuilder make;
    return make;
}

bool canBuild(const default_routes::Route& route, bool loggedIn)
{
    if (homeOpeningOf(route, loggedIn))
        return bool(homeBuilder());
    if (route.page == Page::share)
        return true;
    if (usesDefaultPage(route.page))
        return bool(origin_pages::factory(route.page));
    return pluggedPages().contains(int(route.page));
}

QWidget* build(const default_routes::Route& route)
{
    // Whether a session exists counts when the page is built.
    const bool loggedIn = AuthManager::instance().isLogin();
    if (const std::optional<HomeOpening> opening = homeOpeningOf(route, loggedIn))
        return makeHome(*opening);
    if (route.page == Page::share)
        return new SharePage(main_routine::startShareCode());
    return makePage(route.page);
}

}  // namespace

HomeBuilder setHomePage(HomeBuilder make)
{
    return std::exchange(homeBuilder(), std::move(make));
}

std::function<QWidget*()> setPage(Page page, std::function<QWidget*()> make)
{
    std::function<QWidget*()> before = pluggedPages().take(int(page));
    if (make)
        pluggedPages().insert(int(page), std::move(make));
    return before;
}

bool usesDefaultPage(Page page)
{
    switch (page) {
    case Page::profile:
    case Page::promotionList:
    case Page::redPacket:
    case Page::setTrans:
        return true;
    default:
        return false;
    }
}

QWidget* makePage(Page page)
{
    if (usesDefaultPage(page)) {
        QWidget* made = origin_pages::makePage(page);
        // The transfer settings open over the home page's bottom bar: the dialog keeps above it,
        // or its save button lay over the bar's entries.
        if (auto* settings = qobject_cast<SetTransPage*>(made))
            settings->setKeptClearBelow(t5Styles().bottomBar.height);
        return made;
    }
    const std::function<QWidget*()> make = pluggedPages().value(int(page));
    return make ? make() : nullptr;
}

QWidget* makeHome(const HomeOpening& opening)
{
    const HomeBuilder& make = homeBuilder();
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
