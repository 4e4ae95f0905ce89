/*
 * Carries out session and promotion moves on the navigator found from a widget. Two function-local
 * statics hold what other code installs: the log-out function, and the promotion targets by layout
 * and path. Both are looked up at the moment of the call, so installing has to come first; without
 * an entry or a navigator that step is skipped.
 */
#include "util/route_util.h"

#include "engine/navigator.h"
#include "util/layout_seam.h"

#include <QHash>

namespace route_util {

namespace {

// Built on first use, so a PromoTargetRegistrar that is a global in another source file finds the
// table ready, whatever the initialisation order.
QHash<int, QHash<QString, PromoTarget>>& promoTargets()
{
    static QHash<int, QHash<QString, PromoTarget>> targets;
    return targets;
}

std::function<void()>& installedLogOut()
{
    static std::function<void()> logOut;
    return logOut;
}

}  // namespace

void kickOutToIndex(QWidget* context)
{
    if (const std::function<void()>& logOut = installedLogOut())
        logOut();
    toIndex(context);
}

void setLogOut(std::function<void()> logOut)
{
    installedLogOut() = std::move(logOut);
}

void toIndex(QWidget* context)
{
    if (engine::Navigator* navigator = engine::Navigator::of(context))
        navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
}

void setPromoTarget(AppVersion layout, const QString& path, PromoTarget open)
{
    if (open)
        promoTargets()[enumIndex(layout)].insert(path, std::move(open));
    else
        promoTargets()[enumIndex(layout)].remove(path);
}

void promoPathRouteTo(QWidget* context, const std::optional<QString>& path)
{
    if (!path || path->isEmpty())
        return;
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator)
        return;
    const int layout = enumIndex(layout_seam::chosenLayout());
    // Copied out of the table, so the running target stays alive even if it changes the table. An
    // unknown layout or path gives an empty function.
    const PromoTarget open = promoTargets().value(layout).value(*path);
    if (open)
        open(navigator);
}

engine::Route* showFailure(QWidget* context, const QString& text)
{
    return layout_seam::current().message(context, text);
}

engine::Route* showSessionExpired(QWidget* context)
{
    return layout_seam::current().sessionExpired(context);
}

engine::Route* routeOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    engine::Navigator* navigator = engine::Navigator::of(widget);
    if (!navigator)
        return nullptr;
    // isAncestorOf is false for the widget itself, hence the separate equality test; a route
    // without content is skipped.
    for (engine::Route* route : navigator->routes()) {
        QWidget* content = route->content();
        if (content && (content == widget || content->isAncestorOf(widget)))
            return route;
    }
    return nullptr;
}

}  // namespace route_util
