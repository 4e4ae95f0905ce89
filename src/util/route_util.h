#pragma once
// Moves the player between screens on behalf of the session: ending a session the server no
// longer accepts, following a promotion's in-app path, and the two messages every layout shows
// for a failed action and an expired session. All act on the navigator of the given context.

#include <QString>
#include <functional>
#include <optional>

class QWidget;
namespace engine {
class Route;
}

namespace route_util {

// Logs out, then opens "/" and removes every other route, so "/" is the only page left.
void kickOutToIndex(QWidget* context);

// Follows a promotion's in-app path ("wallet", "deposit"); an absent, empty or unknown path, or
// the template-5 layout, does nothing.
void promoPathRouteTo(QWidget* context, const std::optional<QString>& path);

// The screens that promotion paths open but that belong to other parts of the client; each layout
// registers the ones it has. A target that is not registered makes its path do nothing.
struct PromoTargets {
    std::function<QWidget*()> reportWallet;         // Malaysia: shown in the square dialog
    std::function<QWidget*()> reportDepositPoints;  // Malaysia: shown in the square dialog
    std::function<QWidget*()> walletPage;           // default layout: pushed as a page
};
void setPromoTargets(PromoTargets targets);

// A failed user action, in the layout's message box (Malaysia: the bunny-girl box; otherwise
// the message dialog whose OK only closes it).
engine::Route* showFailure(QWidget* context, const QString& text);
// The session-expired message of the layout; its OK runs kickOutToIndex. The caller has logged
// out already.
engine::Route* showSessionExpired(QWidget* context);

// The route whose content is `widget` or holds it; nullptr when it is on no route.
engine::Route* routeOf(const QWidget* widget);

}  // namespace route_util
