#pragma once
// Coroutines that nobody awaits (a tap's handler, a collect, a fetch at start) are started with
// kit::detach, so that a failure that escapes them is logged, and shown where a screen asks for
// it, instead of vanishing with the task.
//
// The views only start them: how a failure is shown (an expired session ends it, any other is
// told in the layout's message box) is the failure handler's (flows/failure_handler.h), which
// hands itself over here when the library loads.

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

// Shows `error` over `context` as the failure handler does; the box's handle, or nullptr when
// there is no navigator (or no handler).
engine::Route* showFailure(QWidget* context, std::exception_ptr error);
using FailureShower = engine::Route* (*)(QWidget* context, std::exception_ptr error);
void setFailureShower(FailureShower show);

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

// As above, and the failure is also shown over `context` (showFailure) while `context` lives.
template <typename T>
void detach(QCoro::Task<T> task, QWidget* context, const char* what)
{
    if constexpr (std::is_void_v<T>)
        detail::settleDetached(std::move(task), context, true, what);
    else
        detail::settleDetached(detail::valueDropped(std::move(task)), context, true, what);
}

}  // namespace kit
