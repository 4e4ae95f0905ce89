/*
 * Turns the outcome of one guarded request into the result a form's screen reads.
 */
#include "kit/form_submit.h"

#include "engine/localization.h"
#include "util/failure_text.h"

namespace kit {

QCoro::Task<SubmitResult> FormSubmitter::submitThrough(std::function<QCoro::Task<bool>()> request)
{
    const std::optional<Settled<bool>> answer = co_await guard_.run([&request] { return request(); });
    if (!answer)
        co_return SubmitResult{SubmitResult::Status::alreadySending, {}, nullptr};
    if (answer->error)
        co_return SubmitResult{SubmitResult::Status::failed, failure_text::of(answer->error), answer->error};
    // Failures have returned above, so the value is read only for a request that answered; false
    // means refused, not failed.
    if (!*answer->value)
        co_return SubmitResult{SubmitResult::Status::refused, i18n("requestRefusedError"), nullptr};
    co_return SubmitResult{};
}

}  // namespace kit
