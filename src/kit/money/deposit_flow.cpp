#include "kit/money/deposit_flow.h"

#include "engine/localization.h"
#include "kit/failure_handler.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/money/money_requests.h"
#include "kit/open_outside.h"
#include "networking/http_connect.h"
#include "util/settled_task.h"

namespace kit {

DepositFlow::DepositFlow(DepositFormRules rules, QWidget* screen)
    : QObject(screen), screen_(screen), form_(rules), applying_(money_requests::depositOrders())
{
    applying_.setOnBusyChanged([this](bool busy) { emit busyChanged(busy); });
}

void DepositFlow::load()
{
    isLoading_ = true;
    detach(getChannel(), "payment types");
}

QCoro::Task<void> DepositFlow::getChannel()
{
    const auto answer = co_await guarded(this, HttpConnect::instance().depositChannel());
    if (answer.dropped)
        co_return;
    if (answer.error) {
        // The screen cannot work without its types; the spinner turns on behind the box.
        if (isSessionExpiry(answer.error))
            sessionEnded(screen_);
        else
            emit typesFailed(answer.error);
        emit channelsSettled();
        co_return;
    }
    paymentTypes_ = *answer.value;
    isLoading_ = false;
    emit typesLoaded();
    emit channelsSettled();
}

bool DepositFlow::chooseType(int index)
{
    if (index < 0 || index >= paymentTypes_.size())
        return false;
    const PTypeData& type = paymentTypes_.at(index);
    const bool same = form_.type() && form_.type()->id == type.id;
    form_.setType(type);
    return !same;
}

bool DepositFlow::isChosen(int index) const
{
    return index >= 0 && index < paymentTypes_.size() && form_.type() && form_.type()->id == paymentTypes_.at(index).id;
}

void DepositFlow::submit()
{
    detach(apply(), "deposit");
}

QCoro::Task<void> DepositFlow::apply()
{
    if (!form_.isComplete())
        co_return;  // an incomplete form sends nothing
    const auto answer =
        co_await guardedSubmit(applying_, this, [this] { return HttpConnect::instance().depositApply(form_.map()); });
    if (!answer || answer->dropped)
        co_return;  // one is on its way, or the screen has gone
    if (isOutcomeUnknown(answer->error))
        unanswered();
    else if (answer->error)
        handleFailure(screen_, answer->error);  // the type and the entries stay for another try
    else
        answered(*answer->value);
    emit submitSettled();
}

void DepositFlow::unanswered()
{
    // The site may have taken it: a form left filled in would send a second deposit at the
    // next tap.
    form_.reset();
    emit placed(DepositAnswer{.kind = DepositAnswer::Kind::unanswered});
    money_requests::tellMayHaveGoneThrough(screen_);
}

void DepositFlow::answered(const std::optional<ApplyData>& answer)
{
    // The deposit is placed: the form is done, the next type chosen starts afresh.
    form_.reset();
    const DepositAnswer read = DepositAnswer::read(answer);
    emit placed(read);
    switch (read.kind) {
    case DepositAnswer::Kind::paymentPage:
        // Told to go on there only when the page has opened; otherwise the box says why not.
        if (openOutside(screen_, read.paymentPage, url_policy::Schemes::WebOnly))
            layoutKit().message(screen_, i18n("forwardingHint"));
        break;
    case DepositAnswer::Kind::refusedAddress:
        layoutKit().message(screen_, i18n(refusedPaymentAddressKey()));
        break;
    case DepositAnswer::Kind::order:
    case DepositAnswer::Kind::unanswered:
        break;
    }
}

}  // namespace kit
