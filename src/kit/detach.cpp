/*
 * Awaits a detached task, logs the failure that escapes it and, if asked, passes it to a function
 * pointer set at run time. Until one is set, showFailure answers nullptr.
 */
#include "kit/detach.h"

#include "util/failure_text.h"
#include "util/settled_task.h"

namespace kit {

Q_LOGGING_CATEGORY(lcFailures, "pellorin.failures", QtWarningMsg)

namespace {

FailureShower& shower()
{
    // Function-local, so it is ready even when another file's static initialiser sets it.
    static FailureShower show = nullptr;
    return show;
}

}  // namespace

void setFailureShower(FailureShower show)
{
    shower() = show;
}

engine::Route* showFailure(QWidget* context, std::exception_ptr error)
{
    return shower() ? shower()(context, std::move(error)) : nullptr;
}

namespace detail {

QCoro::Task<void> settleDetached(QCoro::Task<void> task, QPointer<QWidget> context, bool show, const char* what)
{
    const std::exception_ptr error = (co_await settled(std::move(task))).error;
    if (!error)
        co_return;
    qCWarning(lcFailures).noquote() << what << QStringLiteral("failed:") << failure_text::of(error);
    // The QPointer is null if the widget was destroyed meanwhile.
    if (show && context)
        showFailure(context, error);
}

}  // namespace detail

}  // namespace kit
