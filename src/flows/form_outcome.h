#pragma once
// What becomes of a form screen's submit (the password change and the feedback of every layout),
// told the one way: sent, the screen closes and the player is told over the navigator it was on,
// also when the screen was closed before the answer (unless the layout says the player who closed
// it wants to hear nothing more); anything else is told on the screen, which keeps what was
// typed, and is only logged once the screen has gone; a tap while the form's request runs sends
// and tells nothing. The screen then emits submitted(status) while it lives.
//
// The layout gives the look of each step (FormOutcomeLook); the request is the form's own
// (kit::FormSubmitter), which holds the one-at-a-time guard. Partners: kit::submit (the screen
// that may go meanwhile), kit::SubmitResult.

#include "kit/detach.h"
#include "kit/form.h"
#include "kit/form_submit.h"
#include "kit/submit.h"
#include "util/failure_text.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kit {

template <typename Screen>
struct FormOutcomeLook {
    // Sent, the screen living: it closes.
    std::function<void(Screen& screen)> close;
    // Sent: the success, told over the navigator the screen was on.
    std::function<void(engine::Navigator* navigator)> tellSent;
    // Whether a success is still told once the player has closed the screen.
    bool tellSentAfterClosing = true;
    // Not sent (invalid, refused, failed): told on the screen.
    std::function<void(Screen& screen, const SubmitResult& result)> tellNotSent;
};

namespace detail {

inline SubmitResult resultOf(const Settled<SubmitResult>& outcome)
{
    if (outcome.error)
        return SubmitResult{SubmitResult::Status::failed, failure_text::of(outcome.error), outcome.error};
    return *outcome.value;
}

}  // namespace detail

// Sends what `make` starts (the form's submit()) and tells its result with `look`.
template <typename Screen, typename Make>
QCoro::Task<void> tellFormOutcome(Screen* screen, Make make, FormOutcomeLook<Screen> look)
{
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(screen, std::move(make),
                                       SubmitTold<Screen, Settled<SubmitResult>>{
                                           .onScreen =
                                               [look](Screen& shown, const Settled<SubmitResult>& outcome) {
                                                   const SubmitResult result = detail::resultOf(outcome);
                                                   if (result.status == SubmitResult::Status::alreadySending)
                                                       return;
                                                   if (result.sent()) {
                                                       const QPointer<engine::Navigator> navigator(engine::Navigator::of(&shown));
                                                       const QPointer<Screen> closing(&shown);
                                                       look.close(shown);
                                                       if (navigator)
                                                           look.tellSent(navigator);
                                                       if (closing)
                                                           emit closing->submitted(result.status);
                                                       return;
                                                   }
                                                   look.tellNotSent(shown, result);
                                                   emit shown.submitted(result.status);
                                               },
                                           .onGone =
                                               [look](engine::Navigator* navigator, const Settled<SubmitResult>& outcome) {
                                                   const SubmitResult result = detail::resultOf(outcome);
                                                   if (result.sent()) {
                                                       if (look.tellSentAfterClosing)
                                                           look.tellSent(navigator);
                                                   } else {
                                                       // The player closed the form; what it was refused for is
                                                       // kept in the log.
                                                       detail::logDropped(result.failure);
                                                   }
                                               }});
    co_await std::move(sending);
}

// The submit button's tap of a form screen: the keyboard goes away; while the form's request
// runs the tap sends nothing; else `take` hands what was typed to the form, which sends it, and
// the result is told with `look`.
template <typename Screen, typename Form>
void submitTapped(Screen* screen, Form& form, const std::function<void()>& take, FormOutcomeLook<Screen> look,
                  const char* what)
{
    dropFocus(screen);
    if (form.sending())
        return;
    take();
    detach(tellFormOutcome(screen, [&form] { return form.submit(); }, std::move(look)), what);
}

}  // namespace kit
