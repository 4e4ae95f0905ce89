#include "flows/money/money_requests.h"

#include "engine/localization.h"
#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "flows/money/currency.h"
#include "kit/outcome_place.h"
#include "networking/http_connect.h"
#include "util/settled_task.h"

#include <QPointer>
#include <QWidget>

namespace kit::money_requests {

namespace {

// Whether a load's answer holds what was asked for: not once the owner has gone (nothing is
// touched), nor after a failure, which is shown here.
template <typename Answer>
bool loaded(QWidget* owner, const Answer& answer)
{
    if (answer.dropped)
        return false;
    if (answer.error) {
        handleFailure(owner, answer.error);
        return false;
    }
    return true;
}

// How a submit the site answers yes or no ended: a failure is shown, and so is a no, in the text
// of `refusedKey`, so that a refusal never reads as done.
template <typename Answer>
Sent yesOrNo(QWidget* owner, const std::optional<Answer>& answer, const QString& refusedKey)
{
    if (!answer || answer->dropped)
        return Sent::none;
    if (answer->error) {
        handleFailure(owner, answer->error);
        return Sent::failed;
    }
    if (!*answer->value) {
        layoutKit().message(owner, i18n(refusedKey));
        return Sent::refused;
    }
    return Sent::done;
}

}  // namespace

QCoro::Task<bool> loadProfile(QWidget* owner, ProfileForm& form)
{
    const auto answer = co_await guarded(owner, HttpConnect::instance().meView());
    if (!loaded(owner, answer))
        co_return false;
    const std::optional<MeView>& view = *answer.value;
    if (!view)
        co_return false;
    form.load(view->data, siteCurrency());
    co_return true;
}

QCoro::Task<Sent> saveProfile(InFlight& saving, QWidget* owner, const ProfileForm& form)
{
    if (!form.canSave())
        co_return Sent::none;
    const auto answer = co_await guardedSubmit(saving, owner, [&form] { return HttpConnect::instance().setUserInfo(form.map()); });
    co_return yesOrNo(owner, answer, ProfileForm::refusedKey());
}

const InFlight::Shared& withdrawalOrders()
{
    static const InFlight::Shared orders;
    return orders;
}

const InFlight::Shared& depositOrders()
{
    static const InFlight::Shared orders;
    return orders;
}

QCoro::Task<BindLoad> loadWithdrawal(QWidget* owner, WithdrawForm& form)
{
    const auto answer = co_await guarded(owner, HttpConnect::instance().withdrawalBind());
    if (answer.dropped)
        co_return BindLoad{.dropped = true};
    if (!answer.error) {
        form.setBind(answer.value->data);
        co_return BindLoad{.loaded = true};
    }
    const BindFailure failure = BindFailure::read(answer.error);
    switch (failure.kind) {
    case BindFailure::Kind::sessionExpired:
        sessionEnded(owner);
        break;
    case BindFailure::Kind::notBound:
        co_return BindLoad{.notBound = failure.text};
    case BindFailure::Kind::other:
        // Beside the banks' load of the add-bank card, which may meet the same failure.
        showFailureText(owner, failure.text);
        break;
    }
    co_return BindLoad{};
}

QCoro::Task<Sent> applyWithdrawal(InFlight& applying, QWidget* owner, WithdrawForm& form)
{
    if (!form.isComplete())
        co_return Sent::none;
    std::optional<InFlight::Hold> hold = applying.tryHold();
    if (!hold)
        co_return Sent::none;
    // The outcome is told whatever becomes of the screen (closing it does not undo the order);
    // the form is the screen's and is touched only while the screen lives.
    const OutcomePlace place(owner);
    const Settled<std::optional<ApplyData>> outcome =
        co_await settled(HttpConnect::instance().withdrawalApply(form.order()));
    hold.reset();
    const bool screenLives = place.screenLives();
    QWidget* const where = place.context();
    if (isOutcomeUnknown(outcome.error)) {
        if (screenLives)
            form.answered(true);
        if (where)
            tellMayHaveGoneThrough(where);
        co_return screenLives ? Sent::unsure : Sent::none;
    }
    const bool done = !outcome.error;
    if (screenLives)
        form.answered(done);
    if (!done) {
        if (where)
            handleFailure(where, outcome.error);
        co_return screenLives ? Sent::failed : Sent::none;
    }
    if (where)
        layoutKit().message(where, i18n("successHint"));
    co_return screenLives ? Sent::done : Sent::none;
}

void tellMayHaveGoneThrough(QWidget* owner)
{
    layoutKit().message(owner, i18n("mayHaveGoneThroughHint"));
}

QCoro::Task<bool> loadBanks(QWidget* owner, BankBindingForm& form)
{
    const auto answer = co_await guarded(owner, HttpConnect::instance().getBank());
    if (!loaded(owner, answer))
        co_return false;
    form.setBanks(*answer.value);
    co_return true;
}

QCoro::Task<Sent> addBank(InFlight& adding, QWidget* owner, BankBindingForm& form)
{
    const std::optional<BankBindingForm::Request> request = form.request();
    if (!request)
        co_return Sent::none;
    const auto answer = co_await guardedSubmit(adding, owner, [&request] {
        return HttpConnect::instance().addBank(request->account, request->branch, request->bankId, request->accountNumber);
    });
    const Sent sent = yesOrNo(owner, answer, BankBindingForm::refusedKey());
    if (sent == Sent::done)
        form.answered(true);
    co_return sent;
}

}  // namespace kit::money_requests
