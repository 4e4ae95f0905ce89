/*
 * Opens a page in guarded steps, looking for the navigator before making the page, so that a
 * refusal leaves no unowned widget behind.
 */
#include "pages/game_point_center/point_pages.h"

#include "engine/navigator.h"

namespace point_pages {

bool open(QWidget* context, const std::function<QWidget*(default_routes::Page)>& makePage, default_routes::Page page)
{
    engine::Navigator* nav = engine::Navigator::of(context);
    if (!nav || !makePage)
        return false;
    QWidget* made = makePage(page);
    if (!made)
        return false;
    nav->openPage(made);
    return true;
}

}  // namespace point_pages
