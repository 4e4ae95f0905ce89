#pragma once
// What a screen does with a failure of something the player asked for, in every layout: an
// expired session (the site answered 401) ends the session and shows the layout's session-expired
// box, whose OK leaves "/" alone, and which says where credit moved into a game and not back is
// (GameManager::creditInGames, SessionEndedInGameException); any other failure is shown in the
// layout's message box with its text (failure_text::of). A failed background load is not shown:
// the screen keeps what it has (see kit/guarded.h).
//
// Coroutines that nobody awaits are started with kit::detach (kit/detach.h); a failure that
// escapes one detached with a screen is shown here.

#include "kit/detach.h"

#include <QWidget>
#include <exception>

namespace engine {
class Route;
}

namespace kit {

// Shows `error` over `context` as above; the box's handle, or nullptr when there is no navigator.
engine::Route* handleFailure(QWidget* context, std::exception_ptr error);

// Shows the words of a failure in the layout's message box over `context`. The loads a screen
// runs side by side (a withdrawal's set-up and its banks) meet the same failure together (the
// site away): while the box of one is up over that screen, the same words again add nothing, and
// the handle of the box that is up is given instead.
engine::Route* showFailureText(QWidget* context, const QString& text);

// The server no longer accepts the session: log out, then the session-expired box over `context`
// (the box already up, when another request met the expiry first and its box is still open and
// says all this one would). `creditMovedIn`: the expiry was met by a game's entry after credit
// went into the provider wallet (SessionEndedInGameException), which the box names.
engine::Route* sessionEnded(QWidget* context, bool creditMovedIn = false);

}  // namespace kit
