#pragma once
// What the game tests share beyond the common fixture (tests/support): a root navigator of their
// own at phone size, for the dialogs and routes that need no window of the app.

#include "engine/navigator.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace game_tests {

// A blank page for a route of any name.
inline QWidget* blankPage(const QString&) { return new QWidget; }

// The root navigator, 390 x 844; when `page` is given, the route of each name is the page it
// makes for the name's path.
inline std::unique_ptr<engine::Navigator> phoneNavigator(std::function<QWidget*(const QString& path)> page = {})
{
    auto nav = std::make_unique<engine::Navigator>();
    engine::Navigator::setRoot(nav.get());
    nav->resize(390, 844);
    if (page) {
        nav->setRouteGenerator([page](const engine::RouteSettings& s) -> engine::PageBuilder {
            const QString path = engine::routes::pathOf(s.name);
            return [page, path] { return page(path); };
        });
    }
    return nav;
}

}  // namespace game_tests
