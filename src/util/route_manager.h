#pragma once
// RouteManager: an empty process-wide singleton; it holds no routes and offers no operations.
// Navigation itself goes through the engine's navigator and route_util.

class RouteManager {
public:
    static RouteManager& instance();

    RouteManager(const RouteManager&) = delete;
    RouteManager& operator=(const RouteManager&) = delete;

private:
    RouteManager() = default;
};
