#pragma once
// In-app paths: the short names that banners, slides and site floats carry instead of an address
// ("promotion", "depositPoints", "/share", ...). One table, read the same by the float and by
// the sliders of every layout, turns a path into the named route it opens; which paths count
// depends on whether a player is logged in (some open the log-in instead, some only work for a
// guest). The route table of the running layout then decides what that route shows, and a
// route the layout does not have opens nothing.

#include <QString>

class QWidget;

namespace in_app_path {

// The named route of a path, compared exactly (letter case counts); empty for an empty or
// unknown path and for a path that does nothing in that log-in state.
QString routeFor(const QString& path, bool loggedIn);

// Pushes the path's route on the navigator of `context`. False when nothing opened: no route
// for the path, no route of that name in the running layout, or no navigator.
bool follow(QWidget* context, const QString& path, bool loggedIn);

}  // namespace in_app_path
