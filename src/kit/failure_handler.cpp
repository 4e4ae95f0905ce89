/*
 * Turns a failure into what the player sees: an expired session is logged out and announced, any
 * other failure becomes a message with its text. A detached task's failure is logged first, then
 * takes the same path if asked.
 */
#include "kit/failure_handler.h"

#include "kit/layout_kit.h"
#include "services/session_flow.h"
#include "util/failure_text.h"
#include "util/settled_task.h"

namespace kit {

Q_LOGGING_CATEGORY(lcFailures, "pellorin.failures", QtWarningMsg)

engine::Route* sessionEnded(QWidget* context)
{
    session_flow::logOut();
    return layoutKit().sessionExpired(context);
}

engine::Route* handleFailure(QWidget* context, std::exception_ptr error)
{
    if (isSessionExpiry(error))
        return sessionEnded(context);
    return layoutKit().message(context, failure_text::of(error));
}

namespace detail {

QCoro::Task<void> settleDetached(QCoro::Task<void> task, QPointer<QWidget> context, bool show, const char* what)
{
    // The failure comes back as a value, so it can be logged and shown after the await.
    const std::exception_ptr error = (co_await settled(std::move(task))).error;
    if (!error)
        co_return;
    qCWarning(lcFailures).noquote() << what << QStringLiteral("failed:") << failure_text::of(error);
    if (show && context)
        handleFailure(context, error);
}

}  // namespace detail

}  // namespace kit
