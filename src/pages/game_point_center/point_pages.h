#pragma once
// How the money pages open one another: the page of another screen is made as the layout's page
// table makes it, so a button opens nothing while the table gives no page.

#include "util/default_routes.h"

#include <functional>

class QWidget;

namespace point_pages {

// Pushes a new page of that kind, as `makePage` (the layout's route branch) makes it, as a full page
// over `context`'s navigator; false when nothing was opened (no navigator, or the table gave
// no page).
bool open(QWidget* context, const std::function<QWidget*(default_routes::Page)>& makePage, default_routes::Page page);

}  // namespace point_pages
