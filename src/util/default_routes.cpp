/*
 * Gives the route's page, or log-in when a guest needs a session.
 */
#include "util/default_routes.h"

namespace default_routes {

Page pageToBuild(const Route& route, bool loggedIn)
{
    return route.needsSession && !loggedIn ? Page::login : route.page;
}

}  // namespace default_routes
