#pragma once
// The withdrawal form of every layout, without its look: the bound cards and limits of the
// withdrawal set-up, the card the player tapped, the amount and the 4-digit PIN, and the order
// ({"id","amount","password"}) that HttpConnect::withdrawalApply sends once all three are valid.
// The PIN never outlives an answer: it is dropped after every answer, done or refused.
//
// Also here: what a failed set-up request means for the screen (an unbound player goes to the
// inquiry with the site's message), and the figures of the turnover card.

#include "model/json_data.h"
#include "model/money/money_order.h"
#include "model/money/p_bind.h"
#include "util/money_input.h"
#include "util/money_text.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <optional>

namespace kit {

class WithdrawForm {
public:
    // The set-up answer: cards, limits and turnover (none of them when it held no data). The
    // card chosen and the entries stay.
    void setBind(const std::optional<BindData>& bind);
    const QList<UserBank>& accounts() const { return accounts_; }
    std::optional<qint64> minAmount() const { return min_; }
    std::optional<qint64> maxAmount() const { return max_; }
    // The turnover card shows only while both records are there.
    const std::optional<TurnOver>& turnover() const { return turnover_; }
    const std::optional<SumTurnOver>& sumTurnover() const { return sumTurnover_; }

    // The banks of the USDT wallets, whose cards have a least amount of their own.
    static constexpr qint64 usdtBankIds[2] = {89, 90};
    // That least amount, as the site writes it: while a USDT card is chosen and the site gave one.
    std::optional<QString> usdtMinimum() const;

    // The card the player tapped (by its "id"); the amount section shows while one is chosen.
    void chooseAccount(qint64 id);
    std::optional<qint64> account() const { return account_; }
    bool isChosen(const UserBank& card) const { return account_ == card.id; }

    // Any whole amount above 0 within the limits; without limits any amount above 0.
    AmountRule amountRule() const { return {min_, max_, AmountRule::WithoutLimits::acceptAny}; }
    // The amount as typed; checked again when the limits change.
    bool setAmount(const QString& text);
    std::optional<qint64> amount() const { return amountRule().read(amountText_); }
    const QString& amountText() const { return amountText_; }
    // The PIN field's text; valid at exactly four digits.
    bool setPin(const QString& text);

    // A card, a valid amount and a valid PIN.
    bool isComplete() const { return account_ && amount() && pin_; }
    // {"id","amount","password"} holding only the valid entries.
    QVariantMap map() const;
    // The order of those entries, and its body.
    WithdrawalOrder order() const;
    JsonData body() const;

    // The site answered the request: the PIN is dropped (the screen empties its field); on
    // success the card and the amount go as well (the section hides; its fields empty).
    void answered(bool done);

    // The range in the amount label and hint.
    QString limitsText(const QString& currency) const { return money_text::limitsText(min_, max_, currency); }
    // The amount field's label, "withdrawalAmount ( limits )"; with `withUsdtMinimum`, the USDT
    // least amount on a second line while it applies.
    QString amountLabel(const QString& currency, bool withUsdtMinimum) const;

private:
    QList<UserBank> accounts_;
    std::optional<qint64> min_;
    std::optional<qint64> max_;
    std::optional<TurnOver> turnover_;
    std::optional<SumTurnOver> sumTurnover_;
    std::optional<QString> usdtMin_;
    std::optional<qint64> account_;
    QString amountText_;
    std::optional<QString> pin_;
};

// A failed withdrawal set-up: an expired session; a player without a bound account ("code" 1:
// the screen switches to the inquiry and shows the site's message); or any other failure,
// shown as its text (a refusal with another "code" too, which used to show nothing).
struct BindFailure {
    enum class Kind { sessionExpired, notBound, other };
    Kind kind = Kind::other;
    QString text;

    static BindFailure read(const std::exception_ptr& error);
};

}  // namespace kit
