#include "pages/game_point_center/point_pages.h"

#include "engine/navigator.h"
#include "pages/origin_routes.h"

namespace point_pages {

bool open(QWidget* context, default_routes::Page page)
{
    engine::Navigator* nav = engine::Navigator::of(context);
    if (!nav)
        return false;
    QWidget* made = origin_routes::makePage(page);
    if (!made)
        return false;
    nav->openPage(made);
    return true;
}

}  // namespace point_pages
