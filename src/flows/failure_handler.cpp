#include "flows/failure_handler.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "services/game_manager.h"
#include "services/session_flow.h"
#include "util/failure_text.h"
#include "util/settled_task.h"

#include <QPointer>

namespace kit {

engine::Route* sessionEnded(QWidget* context)
{
    // The box goes on the navigator of the screen that met the expired session, found before the
    // log-out: screens rebuild when the player leaves, and one may delete that very control (a
    // wallet card, a game grid). Should the navigator go too, the box opens on the root one.
    const QPointer<engine::Navigator> navigator = engine::Navigator::of(context);
    // Credit moved into a game and not back stays in the provider wallet, where only the next
    // session can collect it: the box says so. Asked before the log-out, which forgets it.
    const bool creditLeft = GameManager::instance().creditInGames();
    session_flow::logOut();
    // Requests that meet the expired session together (a screen's parallel loads) tell the
    // player once: while that box is up, a second one adds nothing.
    static QPointer<engine::Route> told;
    if (told && told->isActive())
        return told;
    told = layoutKit().sessionExpired(navigator, creditLeft ? i18n("creditLeftAfterSessionEndHint") : QString());
    return told;
}

engine::Route* handleFailure(QWidget* context, std::exception_ptr error)
{
    if (isSessionExpiry(error))
        return sessionEnded(context);
    return layoutKit().message(context, failure_text::of(error));
}

namespace {

// The views start detached tasks (a form's submit) and show what escapes them through this.
[[maybe_unused]] const bool shown = (setFailureShower(&handleFailure), true);

}  // namespace

}  // namespace kit
