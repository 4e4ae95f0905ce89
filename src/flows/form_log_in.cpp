#include "flows/form_log_in.h"

#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "services/session_flow.h"
#include "util/route_util.h"
#include "util/settled_task.h"

namespace kit {

QCoro::Task<FormLogInOutcome> logInFromForm(QPointer<QWidget> context, FormLogIn input)
{
    QPointer<engine::Navigator> navigator = engine::Navigator::of(context);
    QPointer<engine::Route> waitingBox = context ? layoutKit().waiting(context) : nullptr;
    const session_flow::Keep keep{.rememberPair = true, .keepSession = input.keepSession, .awaitUser = true};
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<QString> loggingIn = session_flow::logIn(input.account, input.password, keep);
    const std::exception_ptr error = (co_await settled(std::move(loggingIn))).error;
    closeWaiting(waitingBox);
    if (error)
        co_return FormLogInOutcome{error};
    if (navigator)
        route_util::toIndex(navigator);
    co_return FormLogInOutcome{};
}

}  // namespace kit
