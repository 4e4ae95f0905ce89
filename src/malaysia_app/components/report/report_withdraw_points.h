#pragma once
// The withdrawal tab of the report centre (kit::WithdrawView, which holds what it does): the
// player's amount card and the turnover the site requires over the withdrawal form, whose submit
// button turns green once a tap would send. A player the site has not bound yet is taken to the
// inquiry tab with the site's message.
//
// Partners: kit::WithdrawView, kit::BankCard, ReportCardFrame, AddUserBankWidget, kit::TurnoverCard,
// MyAmtLevelCard.

#include "flows/money/withdraw_view.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"

#include <functional>

namespace kit {
class TurnoverCard;
}
class MyAmtLevelCard;
class QVBoxLayout;

class ReportWithdrawPoints : public kit::WithdrawView {
    Q_OBJECT
public:
    // The list position of the deposit/withdrawal inquiry in a report dialog that offers
    // withdrawals.
    static constexpr int inquiryPosition = 4;

    // `onChange` shows the report dialog's tab at a list position.
    explicit ReportWithdrawPoints(std::function<void(int)> onChange, QWidget* parent = nullptr);
    ~ReportWithdrawPoints() override;

    ReportDepositPointsTextFeild* amountField() const { return static_cast<ReportDepositPointsTextFeild*>(amountInput()); }
    ReportDepositPointsTextFeild* pinField() const { return static_cast<ReportDepositPointsTextFeild*>(pinInput()); }
    kit::GradientButton* submitButton() const { return static_cast<kit::GradientButton*>(submitControl()); }
    AddUserBankWidget* addBank() const { return static_cast<AddUserBankWidget*>(addBankCard()); }
    MyAmtLevelCard* levelCard() const { return levelCard_; }
    // The turnover card; nullptr until the set-up has answered.
    kit::TurnoverCard* flowCard() const { return flowCard_; }

protected:
    void showTurnover() override;
    void notBound(const QString& message, engine::Navigator* navigator) override;

private:
    std::function<void(int)> onChange_;
    MyAmtLevelCard* levelCard_;
    QVBoxLayout* flowSlot_;  // the amount card, then the turnover card once answered
    kit::TurnoverCard* flowCard_ = nullptr;
};
