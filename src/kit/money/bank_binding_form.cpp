/*
 * Keeps the entries for a new bank account and turns them into a request: setBanks() supplies the
 * choices, request() checks the entries and finds the bank's id by its title, and answered() or
 * cancel() ends the attempt.
 */
#include "kit/money/bank_binding_form.h"

#include "engine/localization.h"

namespace kit {

void BankBindingForm::setBanks(const std::optional<QList<BankData>>& banks)
{
    banks_ = banks.value_or(QList<BankData>());
    if (!banks_.isEmpty())
        bank_ = banks_.first().title;
}

std::optional<BankBindingForm::Request> BankBindingForm::request() const
{
    if (!bank_ || payee.isEmpty() || branch.isEmpty() || accountNumber.isEmpty())
        return std::nullopt;
    for (const BankData& bank : banks_)
        if (bank.title == *bank_)
            return Request{bank.id, payee, branch, accountNumber};
    // Reached when the chosen title is not in the current list, for instance after setBanks() was
    // given an empty one.
    return std::nullopt;
}

void BankBindingForm::clearFields()
{
    payee.clear();
    branch.clear();
    accountNumber.clear();
}

void BankBindingForm::cancel()
{
    clearFields();
    expanded_ = false;
}

void BankBindingForm::answered(bool accepted)
{
    if (!accepted)
        return;
    clearFields();
    expanded_ = false;
}

QString BankBindingForm::refusedKey() { return QLatin1String(tk("bankAddRefused")); }

}  // namespace kit
