#include "util/default_routes.h"

#include "engine/navigator.h"

namespace default_routes {

std::optional<Route> routeOf(const QString& name)
{
    const QString path = engine::routes::pathOf(name);
    struct Row {
        const char* name;
        Route route;
    };
    static const Row rows[] = {
        {"/", {Page::home, 0}},
        {"/sale", {Page::home, 1}},
        {"/service", {Page::home, 3}},
        {"/me", {Page::home, 4}},
        {"/login", {Page::login}},
        {"/register", {Page::registration}},
        {"/share", {Page::share}},
        {"/app", {Page::appDownload}},
        {"/promotion", {Page::promotionList, 0, true}},
        {"/deposit", {Page::depositPoints, 0, true}},
        {"/depositPoints", {Page::depositPoints, 0, true}},
        {"/withdrawPoints", {Page::withdrawPoints, 0, true}},
        {"/redpacket", {Page::redPacket}},
        {"/redPacket", {Page::redPacket}},
    };
    for (const Row& row : rows)
        if (path == QLatin1String(row.name))
            return row.route;
    return std::nullopt;
}

Page pageToBuild(const Route& route, bool loggedIn)
{
    return route.needsSession && !loggedIn ? Page::login : route.page;
}

}  // namespace default_routes
