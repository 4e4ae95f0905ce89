#include "flows/failure_handler.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "services/game_manager.h"
#include "services/session_flow.h"
#include "util/failure_text.h"
#include "util/route_util.h"
#include "util/settled_task.h"

#include <QList>
#include <QPointer>

namespace kit {

engine::Route* sessionEnded(QWidget* context, bool creditMovedIn)
{
    // The box goes on the navigator of the screen that met the expired session, found before the
    // log-out: screens rebuild when the player leaves, and one may delete that very control (a
    // wallet card, a game grid). Should the navigator go too, the box opens on the root one.
    const QPointer<engine::Navigator> navigator = engine::Navigator::of(context);
    // Credit moved into a game and not back stays in the provider wallet, where only the next
    // session can collect it: the box says so. Asked before the log-out, which forgets it.
    const bool creditLeft = creditMovedIn || GameManager::instance().creditInGames();
    session_flow::logOut();
    // Requests that meet the expired session together (a screen's parallel loads) tell the
    // player once: while that box is up, a second one adds nothing, unless it knows of credit
    // the box did not name (a game's entry that heard of the end after the box came up).
    static QPointer<engine::Route> told;
    static bool toldCredit = false;
    if (told && told->isActive()) {
        if (toldCredit || !creditLeft)
            return told;
        told->close();
    }
    told = layoutKit().sessionExpired(navigator, creditLeft ? i18n("creditLeftAfterSessionEndHint") : QString());
    toldCredit = creditLeft;
    return told;
}

engine::Route* handleFailure(QWidget* context, std::exception_ptr error)
{
    if (isSessionExpiry(error))
        return sessionEnded(context, failedWith<SessionEndedInGameException>(error));
    return showFailureText(context, failure_text::of(error));
}

engine::Route* showFailureText(QWidget* context, const QString& text)
{
    struct Told {
        QPointer<engine::Route> screen;
        QString text;
        QPointer<engine::Route> box;
    };
    static QList<Told> told;
    told.removeIf([](const Told& t) { return !t.screen || !t.box || !t.box->isActive(); });
    // A context outside any screen (the navigator of a screen that has gone) is always told.
    engine::Route* screen = route_util::routeOf(context);
    if (screen) {
        for (const Told& t : std::as_const(told))
            if (t.screen == screen && t.text == text)
                return t.box;
    }
    engine::Route* box = layoutKit().message(context, text);
    if (screen && box)
        told.append({screen, text, box});
    return box;
}

namespace {

// The views start detached tasks (a form's submit) and show what escapes them through this.
[[maybe_unused]] const bool shown = (setFailureShower(&handleFailure), true);

}  // namespace

}  // namespace kit
