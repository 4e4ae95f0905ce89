#pragma once
// The bank-transfer form of the deposit tab (payment type 1): the type's receiving accounts as
// bank cards in a row the player swipes, the one tapped framed; then the depositor's name, the
// amount within the account's limits and, when the type offers it, the first-deposit bonus.
// What the player enters goes into the tab's DepositForm; `changed` tells the tab to look again
// (its submit button turns green once the form is complete).
//
// Partners: kit::DepositTypeView (what the form does), kit::DepositForm, kit::BankCard,
// ReportCardFrame, ReportDepositPointsTextFeild, ReportDepositPointsTitleText, kit::CheckBox.

#include "flows/money/deposit_type_view.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"

namespace kit {
class CheckBox;
}

class ReportDepositPointsBank : public kit::DepositTypeView {
    Q_OBJECT
public:
    // `form` is the tab's, its type the bank transfer; it outlives this view.
    explicit ReportDepositPointsBank(kit::DepositForm& form, QWidget* parent = nullptr);

    ReportDepositPointsTextFeild* nameField() const { return static_cast<ReportDepositPointsTextFeild*>(name()); }
    ReportDepositPointsTextFeild* amountField() const { return static_cast<ReportDepositPointsTextFeild*>(amount()); }
    kit::CheckBox* bonusBox() const { return bonus_; }

private:
    kit::CheckBox* bonus_ = nullptr;
};
