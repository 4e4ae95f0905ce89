#include "flows/failure_handler.h"

#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "services/session_flow.h"
#include "util/failure_text.h"
#include "util/settled_task.h"

#include <QPointer>

namespace kit {

Q_LOGGING_CATEGORY(lcFailures, "pellorin.failures", QtWarningMsg)

engine::Route* sessionEnded(QWidget* context)
{
    // The box goes on the navigator of the screen that met the expired session, found before the
    // log-out: screens rebuild when the player leaves, and one may delete that very control (a
    // wallet card, a game grid). Should the navigator go too, the box opens on the root one.
    const QPointer<engine::Navigator> navigator = engine::Navigator::of(context);
    session_flow::logOut();
    // Requests that meet the expired session together (a screen's parallel loads) tell the
    // player once: while that box is up, a second one adds nothing.
    static QPointer<engine::Route> told;
    if (told && told->isActive())
        return told;
    told = layoutKit().sessionExpired(navigator);
    return told;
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
    const std::exception_ptr error = (co_await settled(std::move(task))).error;
    if (!error)
        co_return;
    qCWarning(lcFailures).noquote() << what << QStringLiteral("failed:") << failure_text::of(error);
    if (show && context)
        handleFailure(context, error);
}

}  // namespace detail

}  // namespace kit
