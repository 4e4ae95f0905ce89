#include "flows/failure_handler.h"

#include "engine/navigator.h"
#include "kit/layout_kit.h"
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
    session_flow::logOut();
    // Requests that meet the expired session together (a screen's parallel loads) tell the
    // player once: while that box is up, a second one adds nothing.
    static QPointer<engine::Route> told;
    if (told && told->isActive())
        return told;
    told = layoutKit().sessionExpired(navigator);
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
