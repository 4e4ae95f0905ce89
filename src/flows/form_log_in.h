#pragma once
// The one log-in step of the default and template-5 layouts, whichever form runs it (the log-in
// page, the home page's inline fields, the template-5 form): the layout's waiting box while the
// site answers, the session flow's log-in with what these layouts keep on the device (the
// account and password always, the token while the keep-me switch is on), and, once it has
// succeeded, one home page: "/" opened and every other route removed. Home pages never pile up.
//
// The log-in is complete only once the player's user has been fetched, as a restored session is:
// the home page it opens is drawn from the whole session (the nickname, and the deposit button of
// an account with online deposit), whichever form the player used.
//
// The form shows a failure itself (these layouts use their error box for it, not the message
// box); the session then has no user and the form keeps its fields.
//
// Partners: session_flow (the request and what is kept), kit::layoutKit() (the waiting box),
// route_util::toIndex (the navigation).

#include "kit/submit.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

namespace kit {

struct FormLogIn {
    QString account;
    QString password;
    // The keep-me switch: the token kept on the device, or a token kept earlier deleted.
    bool keepSession = true;
};

struct FormLogInOutcome {
    // Set when the log-in failed; none when the player is logged in and home.
    std::exception_ptr error;
};

// Runs the step over `context`.
// A screen that has gone by the answer changes nothing of it: the navigation still happens
// on the window's navigator.
QCoro::Task<FormLogInOutcome> logInFromForm(QPointer<QWidget> context, FormLogIn input);

// How a log-in screen of a layout (the log-in page, the home page's inline fields, the Malaysia
// log-in dialog) shows how its log-in ended: a failure is told over the screen while it lives,
// else over the navigator it was on, and the form keeps its fields; the screen then hears
// whether the player is logged in.
template <typename Screen>
struct LogInLook {
    // First, whatever became of the screen (the layout's own waiting box closed).
    std::function<void()> settled;
    std::function<void(QWidget* where, const std::exception_ptr& error)> tellFailed;
    // The screen lives: the log-in ended, logged in or not.
    std::function<void(Screen& screen, bool loggedIn)> ended;
    // Logged in, after the screen has heard it: what follows on the navigator the screen was on.
    std::function<void(engine::Navigator* navigator)> afterLogIn;
};

namespace detail {
inline std::exception_ptr logInError(const FormLogInOutcome& outcome) { return outcome.error; }
template <typename T>
std::exception_ptr logInError(const T&)
{
    return nullptr;
}
}  // namespace detail

// Runs the log-in that `make` starts (logInFromForm, or the session flow's log-in) and tells
// how it ended with `look`.
template <typename Screen, typename Make, typename Outcome = detail::SubmitOutcome<Make>>
QCoro::Task<void> tellLogIn(Screen* screen, Make make, LogInLook<Screen> look)
{
    const auto errorOf = [](const Outcome& outcome) {
        return outcome.error ? outcome.error : detail::logInError(*outcome.value);
    };
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(screen, std::move(make),
                                       SubmitTold<Screen, Outcome>{
                                           .settled =
                                               [look](const Outcome&) {
                                                   if (look.settled)
                                                       look.settled();
                                               },
                                           .onScreen =
                                               [look, errorOf](Screen& shown, const Outcome& outcome) {
                                                   const std::exception_ptr error = errorOf(outcome);
                                                   const QPointer<engine::Navigator> navigator(engine::Navigator::of(&shown));
                                                   if (error) {
                                                       look.tellFailed(&shown, error);
                                                       look.ended(shown, false);
                                                       return;
                                                   }
                                                   look.ended(shown, true);
                                                   if (look.afterLogIn && navigator)
                                                       look.afterLogIn(navigator);
                                               },
                                           .onGone =
                                               [look, errorOf](engine::Navigator* navigator, const Outcome& outcome) {
                                                   if (const std::exception_ptr error = errorOf(outcome))
                                                       look.tellFailed(navigator, error);
                                                   else if (look.afterLogIn)
                                                       look.afterLogIn(navigator);
                                               }});
    co_await std::move(sending);
}

}  // namespace kit
