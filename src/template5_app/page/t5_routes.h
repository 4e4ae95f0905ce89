#pragma once
// The template-5 layout's branch of the route table. Its route names are the default layout's
// (default_routes), but "/", the tab routes, "/login" and "/register" all build the template-5
// home page, which opens its log-in or sign-up form itself when the route asks for it; the money
// routes build that home page with its log-in form while nobody is logged in.
//
// The template-5 pages plug themselves in from their own source files when the library loads,
// the same way as the default layout's (origin_routes::setPage). The pages this layout uses as
// they are (profile, share, promotion list, red packet, transfer settings) come from the default
// layout's branch; a template-5 twin that has not plugged in gives no page, so the default look
// never stands in for it.

#include "engine/navigator.h"
#include "util/default_routes.h"

#include <QString>
#include <functional>
#include <optional>

namespace t5_routes {

// What the template-5 home page is asked to open.
struct HomeOpening {
    int tab = 0;
    bool signUp = false;
    bool logIn = false;
    std::optional<QString> referralCode;

    bool operator==(const HomeOpening&) const = default;
};

using HomeBuilder = std::function<QWidget*(const HomeOpening&)>;

// Plugs the home page in (an empty builder takes it out); gives back the one before.
HomeBuilder setHomePage(HomeBuilder make);

// Plugs a template-5 page in (an empty `make` takes it out again); gives back the one before.
std::function<QWidget*()> setPage(default_routes::Page page, std::function<QWidget*()> make);

// A new page of the branch: the template-5 page plugged in for `page`, or the default layout's
// page for the ones this layout uses as they are; nullptr while neither exists.
QWidget* makePage(default_routes::Page page);

// A new home page as the branch builds it; nullptr while none has plugged in.
QWidget* makeHome(const HomeOpening& opening);

// Whether this layout shows the default layout's page itself for `page`.
bool usesDefaultPage(default_routes::Page page);

// The home-page opening a route builds, when it builds the home page now (nullopt: another page).
std::optional<HomeOpening> homeOpeningOf(const default_routes::Route& route, bool loggedIn);

// The branch as the route table calls it.
engine::PageBuilder generate(const engine::RouteSettings& settings);

}  // namespace t5_routes
