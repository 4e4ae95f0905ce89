#pragma once
// The collapsible card of the report centre's withdrawal tab through which a player binds a new
// bank account (kit::AddBankCard, which holds what it does), in the report centre's look: a purple
// line with the plus and the gold title, the lilac label over the purple drop-down, the forms'
// fields, a red cancel and a green add button.

#include "flows/add_bank_card.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"

class AddUserBankWidget : public kit::AddBankCard {
    Q_OBJECT
public:
    explicit AddUserBankWidget(std::function<void()> bankAddedCallback, QWidget* parent = nullptr);

    ReportDepositPointsTextFeild* payeeField() const { return static_cast<ReportDepositPointsTextFeild*>(payee()); }
    ReportDepositPointsTextFeild* branchField() const { return static_cast<ReportDepositPointsTextFeild*>(branch()); }
    ReportDepositPointsTextFeild* numberField() const { return static_cast<ReportDepositPointsTextFeild*>(number()); }
    kit::GradientButton* addButton() const { return static_cast<kit::GradientButton*>(add()); }
    kit::GradientButton* cancelButton() const { return static_cast<kit::GradientButton*>(cancelControl()); }
};
