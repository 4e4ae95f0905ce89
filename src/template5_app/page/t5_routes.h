#pragma once
// The template-5 layout's branch of the route table. Its route names are the default layout's
// (default_routes), but "/", the tab routes, "/login" and "/register" all build the template-5
// home page, which opens its log-in or sign-up form itself when the route asks for it; the money
// routes build that home page with its log-in form while nobody is logged in.
//
// Which page is made how is the layout's page table (t5_page_table.cpp); the pages this layout
// uses as they are (profile, promotion list, red packet, transfer settings) are the default
// layout's. A page the table does not give (a test took it out) gives no route, and the default
// look never stands in for a template-5 page.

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

// A new page of the branch, as the page table makes it; nullptr when it gives none.
QWidget* makePage(default_routes::Page page);

// A new home page as the branch builds it; nullptr when the table gives none.
QWidget* makeHome(const HomeOpening& opening);

// The home-page opening a route builds, when it builds the home page now (nullopt: another page).
std::optional<HomeOpening> homeOpeningOf(const default_routes::Route& route, bool loggedIn);

// The branch as the route table calls it.
engine::PageBuilder generate(const engine::RouteSettings& settings);

}  // namespace t5_routes
