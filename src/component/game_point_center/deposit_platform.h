#pragma once
// The payment-platform form of the default deposit page (every payment type but the bank
// transfer): the type's channels as picture tiles, the one tapped framed in gold; then the amount
// (digits only, within the channel's limits; a channel without both limits takes none) and, for a
// first-deposit type, the bonus (shown before a channel is chosen too). There are no name or
// serial fields here. What the player enters goes into the page's DepositForm; `changed` tells
// the page to look again.
//
// Partners: kit::DepositTypeView (what the form does), kit::DepositForm, kit::ChoiceTile,
// GamePointTextFeild, GamePointText, DepositBonus.

#include "component/game_point_center/deposit_bonus.h"
#include "component/game_point_center/game_point_textfield.h"
#include "flows/money/deposit_type_view.h"

class DepositPlatform : public kit::DepositTypeView {
    Q_OBJECT
public:
    // `form` is the page's, its type one that goes through a channel; it outlives this view.
    explicit DepositPlatform(kit::DepositForm& form, QWidget* parent = nullptr);

    GamePointTextFeild* amountField() const { return static_cast<GamePointTextFeild*>(amount()); }
    // Nullptr when the type offers no bonus.
    kit::CheckBox* bonusBox() const { return bonus_ ? bonus_->box() : nullptr; }
    QWidget* bonusWarning() const { return bonus_ ? bonus_->warning() : nullptr; }

private:
    DepositBonus* bonus_ = nullptr;
};
