#pragma once
// What a screen does with a failure of something the player asked for, in every layout: an
// expired session (the site answered 401) ends the session and shows the layout's session-expired
// box, whose OK leaves "/" alone; any other failure is shown in the layout's message box with its
// text (failure_text::of). A failed background load is not shown: the screen keeps what it has
// (see kit/guarded.h).
//
// Coroutines that nobody awaits (a tap's handler, a collect, a fetch at start) are started with
// kit::detach, so that a failure that escapes them is logged, and shown where a screen asks for
// it, instead of vanishing with the task.

#include <QCoroTask>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <type_traits>

namespace engine {
class Route;
}

namespace kit {

Q_DECLARE_LOGGING_CATEGORY(lcFailures)

// Shows `error` over `context` as above; the box's handle, or nullptr when there is no navigator.
engine::Route* handleFailure(QWidget* context, std::exception_ptr error);

// The server no longer accepts the session: log out, then the session-expired box over `context`
// (the box already up, when another request met the expiry first and its box is still open).
engine::Route* sessionEnded(QWidget* context);

namespace detail {
QCoro::Task<void> settleDetached(QCoro::Task<void> task, QPointer<QWidget> context, bool show, const char* what);
template <typename T>
QCoro::Task<void> valueDropped(QCoro::Task<T> task)
{
    co_await std::move(task);
}
}  // namespace detail

// Runs `task` to its end with nobody awaiting it. A failure that escapes it is logged under
// "pellorin.failures" with `what` (a plain description of the task, never data).
template <typename T>
void detach(QCoro::Task<T> task, const char* what)
{
    if constexpr (std::is_void_v<T>)
        detail::settleDetached(std::move(task), nullptr, false, what);
    else
        detail::settleDetached(detail::valueDropped(std::move(task)), nullptr, false, what);
}

// As above, and the failure is also shown over `context` by handleFailure while `context` lives.
template <typename T>
void detach(QCoro::Task<T> task, QWidget* context, const char* what)
{
    if constexpr (std::is_void_v<T>)
        detail::settleDetached(std::move(task), context, true, what);
    else
        detail::settleDetached(detail::valueDropped(std::move(task)), context, true, what);
}

}  // namespace kit
