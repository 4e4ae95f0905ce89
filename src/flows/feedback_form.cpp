#include "flows/feedback_form.h"

#include "networking/http_connect.h"

namespace kit {

FeedbackForm::FeedbackForm(Send send) : send_(send ? std::move(send) : siteSend()) {}

FeedbackForm::Send FeedbackForm::siteSend()
{
    return [](UserFeedback feedback) { return HttpConnect::instance().sendFeedback(std::move(feedback)); };
}

void FeedbackForm::toggle(FeedbackType type)
{
    if (kind == type)
        kind.reset();
    else
        kind = type;
}

UserFeedback FeedbackForm::feedback() const
{
    UserFeedback out;
    out.kind = kind.value_or(FeedbackType::other);
    out.remark = remark;
    out.phone = phone;
    out.telegram = telegram;
    out.whatsapp = whatsapp;
    return out;
}

QCoro::Task<SubmitResult> FeedbackForm::submit()
{
    // Taken now: the form may be gone when the answer comes.
    std::function<QCoro::Task<bool>()> request = [send = send_, body = feedback()] { return send(body); };
    co_return co_await submitThrough(std::move(request));
}

}  // namespace kit
