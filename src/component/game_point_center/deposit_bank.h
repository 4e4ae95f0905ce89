#pragma once
// The bank-transfer form of the default deposit page (payment type 1): the type's receiving
// accounts as bank cards in a row the player swipes, the one tapped framed in gold; then the
// depositor's name and the amount within the account's limits and, when the type offers it, the
// first-deposit bonus with its minimum. What the player enters goes into the page's DepositForm
// (whose point-centre rules want the name as well, and refuse every amount for an account
// without both limits); `changed` tells the page to look again.
//
// Partners: kit::DepositTypeView (what the form does), kit::DepositForm, kit::BankCard,
// GamePointTextFeild, GamePointText, DepositBonus.

#include "component/game_point_center/deposit_bonus.h"
#include "component/game_point_center/game_point_textfield.h"
#include "flows/money/deposit_type_view.h"

class DepositBank : public kit::DepositTypeView {
    Q_OBJECT
public:
    // `form` is the page's, its type the bank transfer; it outlives this view.
    explicit DepositBank(kit::DepositForm& form, QWidget* parent = nullptr);

    GamePointTextFeild* nameField() const { return static_cast<GamePointTextFeild*>(name()); }
    GamePointTextFeild* amountField() const { return static_cast<GamePointTextFeild*>(amount()); }
    // The bonus box and the line with the first deposit's minimum; nullptr when not offered.
    kit::CheckBox* bonusBox() const { return bonus_ ? bonus_->box() : nullptr; }
    QWidget* bonusWarning() const { return bonus_ ? bonus_->warning() : nullptr; }

private:
    DepositBonus* bonus_ = nullptr;
};
