/*
 * Keeps the set-up answer beside the player's own entries and derives the label, the validity and
 * the order from both whenever they are asked for. A new set-up replaces the cards and limits but
 * leaves the entries, so a valid amount can become invalid without being retyped. An answer to a
 * withdrawal removes entries and leaves the set-up. The second part sorts a failed set-up request
 * into the kinds a screen treats differently.
 */
#include "flows/money/withdraw_form.h"

#include "engine/localization.h"
#include "util/used_exception.h"

namespace kit {

// The typed amount is kept as text and read against the limits on demand: with "500" typed, a new
// maximum of 300 makes amount() empty and isComplete() false.
void WithdrawForm::setBind(const std::optional<BindData>& bind)
{
    if (!bind) {
        accounts_.clear();
        min_.reset();
        max_.reset();
        turnover_.reset();
        sumTurnover_.reset();
        usdtMin_.reset();
        return;
    }
    accounts_ = bind->userBank;
    min_ = bind->minAmount;
    max_ = bind->maxAmount;
    turnover_ = bind->turnover;
    sumTurnover_ = bind->sumTurnover;
    usdtMin_ = bind->usdtMinAmount;
}

std::optional<QString> WithdrawForm::usdtMinimum() const
{
    if (!account_ || !usdtMin_ || usdtMin_->isEmpty())
        return std::nullopt;
    // The chosen id may be missing from a reloaded list; the loop then finds no card and no
    // minimum applies. A chosen card with bankId 89 yields the minimum, one with bankId 12 yields
    // none.
    for (const UserBank& card : accounts_)
        if (card.id == *account_)
            return card.bankId == usdtBankIds[0] || card.bankId == usdtBankIds[1] ? usdtMin_ : std::nullopt;
    return std::nullopt;
}

QString WithdrawForm::amountLabel(const QString& currency, bool withUsdtMinimum) const
{
    QString label = i18n("withdrawalAmount") + QStringLiteral("  ( ") + limitsText(currency) + QStringLiteral(" )");
    if (const std::optional<QString> least = usdtMinimum(); least && withUsdtMinimum)
        label += QLatin1Char('\n') + i18nNamed("wMinAmtTitle", {{QStringLiteral("value"), *least},
                                                                {QStringLiteral("currency"), currency}});
    return label;
}

void WithdrawForm::chooseAccount(qint64 id) { account_ = id; }

bool WithdrawForm::setAmount(const QString& text)
{
    amountText_ = text;
    return amount().has_value();
}

bool WithdrawForm::setPin(const QString& text)
{
    // An invalid text also removes the PIN held before: after "1234", deleting one digit leaves
    // none.
    pin_ = money_input::isPin(text) ? std::optional<QString>(text) : std::nullopt;
    return pin_.has_value();
}

QVariantMap WithdrawForm::map() const
{
    QVariantMap form;
    if (account_)
        form.insert(QStringLiteral("id"), *account_);
    if (const std::optional<qint64> amount = this->amount())
        form.insert(QStringLiteral("amount"), *amount);
    if (pin_)
        form.insert(QStringLiteral("password"), *pin_);
    return form;
}

WithdrawalOrder WithdrawForm::order() const
{
    return WithdrawalOrder{.accountId = account_, .amount = amount(), .password = pin_};
}

JsonData WithdrawForm::body() const { return order().body(); }

void WithdrawForm::answered(bool done)
{
    pin_.reset();
    if (done) {
        account_.reset();
        amountText_.clear();
    }
}

BindFailure BindFailure::read(const std::exception_ptr& error)
{
    BindFailure failure;
    try {
        // Rethrowing is the way to reach the type behind the pointer, which must not be null.
        std::rethrow_exception(error);
    } catch (const AuthFailedException&) {
        failure.kind = Kind::sessionExpired;
    } catch (const EnvelopeException& refusal) {
        // Only code 1 means unbound; without a message its text is empty. Other codes keep
        // Kind::other.
        if (refusal.code() == 1) {
            failure.kind = Kind::notBound;
            failure.text = refusal.message().value_or(QString());
        } else {
            failure.text = refusal.text();
        }
    } catch (const AppException& other) {
        failure.text = other.text();
    } catch (const std::exception& other) {
        failure.text = PlainException(QString::fromUtf8(other.what())).text();
    } catch (...) {
        failure.text = PlainException().text();
    }
    return failure;
}

}  // namespace kit
