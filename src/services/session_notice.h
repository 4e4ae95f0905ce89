#pragma once
// What the player is told when the device's key store lets the session down: the token could not
// be kept (the next start asks for a log-in again), the kept one could not be read at start (the
// player is shown logged out), the kept one could not be removed at a log-out (it may still be on
// the device) or at a log-in that asked to keep none (the next start may restore it), or the
// account and password the player asked to be remembered could not be written. Each is told once
// per run, in the layout's message box on the root navigator; nothing else waits for it, and what
// the session does meanwhile stands.
//
// Partners: session_flow (keeping and reading the token), AuthManager (the log-out's delete),
// route_util::showFailure (the layout's message box).

namespace session_notice {

enum class Failure { notKept, notRead, notRemoved, notForgotten, pairNotRemembered };

// Shown from the event loop: a log-in moves to its new home page right after it has started the
// write, and the box belongs on that page.
void tellOnce(Failure failure);

// Tests: nothing has been told yet in this run.
void resetForTesting();

}  // namespace session_notice
