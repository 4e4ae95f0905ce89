#pragma once
// The collapsible card of the report centre's withdrawal tab through which a player binds a new
// bank account (kit::AddBankCard, which holds what it does), in the report centre's look: a purple
// line with the plus and the gold title, the lilac label over the purple drop-down, the forms'
// fields, a red cancel and a green add button.

#include "kit/add_bank_card.h"

class CustomButton;
class ReportDepositPointsTextFeild;

class AddUserBankWidget : public kit::AddBankCard {
    Q_OBJECT
public:
    explicit AddUserBankWidget(std::function<void()> bankAddedCallback, QWidget* parent = nullptr);

    ReportDepositPointsTextFeild* payeeField() const;
    ReportDepositPointsTextFeild* branchField() const;
    ReportDepositPointsTextFeild* numberField() const;
    CustomButton* addButton() const;
    CustomButton* cancelButton() const;
};
