/*
 * Creates the one RouteManager on the first call and returns that same object afterwards.
 */
#include "util/route_manager.h"

RouteManager& RouteManager::instance()
{
    static RouteManager manager;
    return manager;
}
