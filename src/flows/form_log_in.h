#pragma once
// The one log-in step of the default and template-5 layouts, whichever form runs it (the log-in
// page, the home page's inline fields, the template-5 form): the layout's waiting box while the
// site answers, the session flow's log-in with what these layouts keep on the device (the
// account and password always, the token while the keep-me switch is on), and, once it has
// succeeded, one home page: "/" opened and every other route removed. Home pages never pile up.
//
// The form shows a failure itself (these layouts use their error box for it, not the message
// box); the session then has no user and the form keeps its fields.
//
// Partners: session_flow (the request and what is kept), kit::layoutKit() (the waiting box),
// route_util::toIndex (the navigation).

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>

namespace kit {

struct FormLogIn {
    QString account;
    QString password;
    // The keep-me switch: the token kept on the device, or a token kept earlier deleted.
    bool keepSession = true;
    // Complete only once the user has been fetched (the inline fields: their home page draws
    // the wallet at once).
    bool awaitUser = false;
};

struct FormLogInOutcome {
    // Set when the log-in failed; none when the player is logged in and home.
    std::exception_ptr error;
};

// Runs the step over `context`.
// A screen that has gone by the answer changes nothing of it: the navigation still happens
// on the window's navigator.
QCoro::Task<FormLogInOutcome> logInFromForm(QPointer<QWidget> context, FormLogIn input);

}  // namespace kit
