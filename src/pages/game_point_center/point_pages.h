#pragma once
// How the money pages open one another: the page of another screen plugs into the default route
// branch on its own (origin_routes::setPage), so a button opens it once it is there and does
// nothing before.

#include "util/default_routes.h"

#include <functional>

class QWidget;

namespace point_pages {

// Pushes a new page of that kind, as `makePage` (the layout's route branch) makes it, as a full page
// over `context`'s navigator; false when nothing was opened (no navigator, or the page has not
// plugged in).
bool open(QWidget* context, const std::function<QWidget*(default_routes::Page)>& makePage, default_routes::Page page);

}  // namespace point_pages
