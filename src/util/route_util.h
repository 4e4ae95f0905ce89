#pragma once
// Moves the player between screens on behalf of the session: ending a session the server no
// longer accepts, following a promotion's in-app path, and the two messages every layout shows
// for a failed action and an expired session. All act on the navigator of the given context.
//
// It lies under the services: the session's owner installs how a session ends (setLogOut), and
// the layout is the one the layout seam reads.

#include "util/constants.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
namespace engine {
class Navigator;
class Route;
}

namespace route_util {

// Logs out, then opens "/" and removes every other route, so "/" is the only page left.
void kickOutToIndex(QWidget* context);
// What kickOutToIndex runs to log out; the session's owner installs it when it is made.
void setLogOut(std::function<void()> logOut);
// Opens "/" and removes every other route, the session left as it is: one home page, never a
// pile of them (each would listen for links and ask the site at its start).
void toIndex(QWidget* context);

// Follows a promotion's in-app path ("wallet", "deposit") with the target the layout of the build
// registered for it; an absent or empty path, or one without a target, does nothing.
void promoPathRouteTo(QWidget* context, const std::optional<QString>& path);

// What a promotion's in-app path opens in one layout. Each layout registers the paths it has (the
// screens come from its report centre or pages); a layout that registers none follows no path.
using PromoTarget = std::function<void(engine::Navigator* navigator)>;
void setPromoTarget(AppVersion layout, const QString& path, PromoTarget open);
struct PromoTargetRegistrar {
    PromoTargetRegistrar(AppVersion layout, const QString& path, PromoTarget open)
    {
        setPromoTarget(layout, path, std::move(open));
    }
};

// A failed user action, in the layout's message box (LayoutSeam::message).
engine::Route* showFailure(QWidget* context, const QString& text);
// The session-expired message of the layout (LayoutSeam::sessionExpired); its OK runs
// kickOutToIndex. The caller has logged out already.
engine::Route* showSessionExpired(QWidget* context);

// The route whose content is `widget` or holds it; nullptr when it is on no route.
engine::Route* routeOf(const QWidget* widget);

}  // namespace route_util
