#include "flows/money/deposit_flow.h"

#include "engine/localization.h"
#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "flows/money/money_requests.h"
#include "kit/open_outside.h"
#include "kit/submit.h"
#include "networking/http_connect.h"
#include "util/money_text.h"
#include "util/settled_task.h"

#include <QPointer>
#include <QStringList>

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
    // Nothing is sent while one is on its way, from this screen or from one closed since. The
    // outcome is told whatever becomes of the screen: closing it does not undo the order.
    using Outcome = Settled<std::optional<ApplyData>>;
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(applying_, this, [this] { return HttpConnect::instance().depositApply(form_.order()); },
                                       SubmitTold<DepositFlow, Outcome>{
                                           .onScreen =
                                               [](DepositFlow& flow, const Outcome& outcome) {
                                                   if (isOutcomeUnknown(outcome.error))
                                                       flow.unanswered();
                                                   else if (outcome.error)
                                                       handleFailure(flow.screen_, outcome.error);  // the type and the entries stay for another try
                                                   else
                                                       flow.answered(*outcome.value);
                                                   emit flow.submitSettled();
                                               },
                                           .onGone = [](engine::Navigator* navigator, const Outcome& outcome) { tellLate(navigator, outcome); }});
    co_await std::move(sending);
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
    if (read.kind != DepositAnswer::Kind::order)
        tellAnswer(screen_, read);  // the screen shows an order itself
}

void DepositFlow::tellAnswer(QWidget* where, const DepositAnswer& answer)
{
    switch (answer.kind) {
    case DepositAnswer::Kind::paymentPage:
        // Told to go on there only when the page has opened; otherwise the box says why not.
        if (openOutside(where, answer.paymentPage, url_policy::Schemes::WebOnly))
            layoutKit().message(where, i18n("forwardingHint"));
        break;
    case DepositAnswer::Kind::refusedAddress:
        layoutKit().message(where, i18n(refusedPaymentAddressKey()));
        break;
    case DepositAnswer::Kind::notOpened:
        // Placed, but with neither a page to pay at nor an order to show: "done" would have the
        // player wait for money that no payment will ever bring.
        layoutKit().message(where, i18n(notOpenedKey()));
        break;
    case DepositAnswer::Kind::order:
        // The screen that showed it has gone: the order in a box, to pay into all the same.
        layoutKit().message(where, orderText(*answer.order));
        break;
    case DepositAnswer::Kind::unanswered:
        money_requests::tellMayHaveGoneThrough(where);
        break;
    }
}

void DepositFlow::tellLate(QWidget* where, const Settled<std::optional<ApplyData>>& outcome)
{
    if (!where)
        return;  // the navigator has gone too: nobody is left to tell
    if (isOutcomeUnknown(outcome.error))
        tellAnswer(where, DepositAnswer{.kind = DepositAnswer::Kind::unanswered});
    else if (outcome.error)
        handleFailure(where, outcome.error);
    else
        tellAnswer(where, DepositAnswer::read(*outcome.value));
}

QString DepositFlow::notOpenedKey() { return QLatin1String(tk("depositOrderNotOpenedHint")); }

QString DepositFlow::orderText(const ApplyData& order)
{
    QStringList lines{i18n("submitHint"), QString()};
    const auto line = [&lines](const char* key, const QString& text) {
        const QString value = money_text::accountDetail(text);
        if (!value.isEmpty())
            lines.append(i18n(key) + QStringLiteral(": ") + value);
    };
    line(tk("orderNumber"), order.orderId);
    line(tk("payee"), order.bankAccount);
    line(tk("bankName"), order.bankName);
    line(tk("accountNumber"), order.bankNo);
    line(tk("requestedDepositAmount"), QString::number(order.amount));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kit
