#include "pages/origin_routes.h"

#include "component/amount_card.h"
#include "component/login_jp/login_jackpot_view.h"
#include "component/marquee/marquee_row.h"
#include "flows/share_page.h"
#include "main.h"
#include "my_app.h"
#include "pages/home_page.h"
#include "pages/index_page.h"
#include "pages/login_page.h"
#include "pages/register_page.h"
#include "services/auth_manager.h"

#include <QHash>

namespace origin_routes {

namespace {

using default_routes::Page;

QHash<int, std::function<QWidget*()>>& pluggedPages()
{
    static QHash<int, std::function<QWidget*()>> pages;
    return pages;
}

// The pages this branch always has.
bool builtIn(Page page)
{
    return page == Page::home || page == Page::login || page == Page::registration || page == Page::share;
}

QWidget* build(const default_routes::Route& route)
{
    // Whether a session exists counts when the page is built.
    const Page page = default_routes::pageToBuild(route, AuthManager::instance().isLogin());
    switch (page) {
    case Page::home:
        return new HomePage(route.tab);
    case Page::login:
        return new LoginPage;
    case Page::registration:
        return new RegisterPage(main_routine::startCode());
    case Page::share:
        return new SharePage(main_routine::startShareCode());
    default:
        return makePage(page);
    }
}

}  // namespace

std::function<QWidget*()> setPage(Page page, std::function<QWidget*()> make)
{
    std::function<QWidget*()> before = pluggedPages().take(int(page));
    if (make)
        pluggedPages().insert(int(page), std::move(make));
    return before;
}

QWidget* makePage(Page page)
{
    const std::function<QWidget*()> make = pluggedPages().value(int(page));
    return make ? make() : nullptr;
}

bool hasPage(Page page)
{
    return pluggedPages().contains(int(page));
}

engine::PageBuilder generate(const engine::RouteSettings& settings)
{
    const std::optional<default_routes::Route> route = default_routes::routeOf(settings.name);
    if (!route)
        return {};
    // A page no screen has plugged in yet gives no route, unless the log-in page stands in.
    if (!builtIn(route->page) && !pluggedPages().contains(int(route->page)) && !route->needsSession)
        return {};
    return [r = *route]() -> QWidget* { return build(r); };
}

void plugInPages()
{
    // Other screens of the home page plug themselves in too: keep theirs.
    HomeParts parts = HomePage::parts();
    parts.lobby = [](int hall) {
        auto* lobby = new IndexPage(hall);
        return HomeTab{lobby, [lobby = QPointer<IndexPage>(lobby)] {
                           if (lobby)
                               lobby->rebuild();
                       }};
    };
    // A tab page the shell builds again after its drawer closed.
    const auto tab = [](auto* page) {
        return HomeTab{page, [page = QPointer(page)] {
                           if (page)
                               page->rebuild();
                       }};
    };
    parts.gift = [tab] { return tab(new GiftPage); };
    parts.deposit = [tab] { return tab(new DepositPage); };
    parts.chat = [tab] { return tab(new ChatPage); };
    parts.me = [tab] { return tab(new MePage); };
    parts.amountCard = [] { return new AmountCard; };
    // The row reads the session's marquee text itself.
    parts.marquee = [](const QString&) { return new MarqueeRow; };
    HomePage::setParts(std::move(parts));
    LoginPage::setJackpotPanel([] { return new LoginJackpotView; });
}

namespace {
const route_table::Registrar registrar(AppVersion::origin, &generate);
// For every home page and log-in page of the branch.
const bool pagesPluggedIn = (plugInPages(), true);
// The share page's "open in app" opens this layout's sign-up page, in every layout.
const bool signUpFromShare = (SharePage::setRegisterPageBuilder([](std::optional<QString> code) -> QWidget* {
                                  return new RegisterPage(std::move(code));
                              }),
                              true);
}  // namespace

}  // namespace origin_routes
