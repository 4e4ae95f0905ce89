#include "util/in_app_path.h"

#include "engine/navigator.h"

namespace in_app_path {

namespace {

struct Row {
    const char* path;
    const char* loggedIn;   // "" : nothing
    const char* loggedOut;  // "" : nothing
};

// The pages behind the money and promotion paths need an account: a guest is asked to log in.
constexpr Row kTable[] = {
    {"depositPoints", "/depositPoints", "/login"},
    {"withdrawPoints", "/withdrawPoints", "/login"},
    {"promotion", "/promotion", "/login"},
    {"/", "/", ""},
    {"/share", "/share", ""},
    {"share", "/share", ""},
    {"/app", "/app", "/app"},
    {"app", "/app", ""},
    {"redPacket", "", "/redpacket"},
    {"login", "", "/login"},
    {"register", "", "/register"},
};

}  // namespace

QString routeFor(const QString& path, bool loggedIn)
{
    if (path.isEmpty())
        return {};
    for (const Row& row : kTable) {
        if (path == QLatin1String(row.path))
            return QString::fromLatin1(loggedIn ? row.loggedIn : row.loggedOut);
    }
    return {};
}

bool follow(QWidget* context, const QString& path, bool loggedIn)
{
    const QString route = routeFor(path, loggedIn);
    if (route.isEmpty())
        return false;
    engine::Navigator* navigator = engine::Navigator::of(context);
    // Paths lead to routes that not every layout has; asking first keeps that quiet.
    if (!navigator || !navigator->resolve(route))
        return false;
    return navigator->openNamed(route) != nullptr;
}

}  // namespace in_app_path
