#pragma once
// The withdrawal tab of the report centre: the player's amount card, the turnover the site requires, the card to bind a new
// bank account, the row of the accounts already bound, and, once one is tapped, the amount within
// the site's limits and the 4-digit withdrawal PIN (masked). The submit button turns green once all
// three are valid and sends the withdrawal, one at a time (a tap while one runs, or on the grey
// button, sends nothing).
//
// The PIN never outlives an answer. A withdrawal the site accepted says so and clears the chosen
// account, the amount and the PIN; a refused or failed one is shown with its text and keeps the
// account and the amount. The set-up (accounts, limits, turnover) loads when the tab is made and
// again when the add-bank card binds an account. A player the site has not bound yet is taken to
// the inquiry tab with the site's message; any other failure of the set-up is shown.
//
// Partners: kit::WithdrawForm and kit::BindFailure, HttpConnect::withdrawalBind and
// ::withdrawalApply, kit::InFlight, kit::CardPager, ReportBankCard, AddUserBankWidget, FlowCard.

#include "kit/in_flight.h"
#include "kit/money/withdraw_form.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>

class AddUserBankWidget;
class CustomButton;
class FlowCard;
class MyAmtLevelCard;
class QVBoxLayout;
class ReportDepositPointsTextFeild;
namespace kit {
class CardPager;
}

class ReportWithdrawPoints : public QWidget {
    Q_OBJECT
public:
    // The list position of the deposit/withdrawal inquiry in a report dialog that offers
    // withdrawals.
    static constexpr int inquiryPosition = 4;

    // `onChange` shows the report dialog's tab at a list position.
    explicit ReportWithdrawPoints(std::function<void(int)> onChange, QWidget* parent = nullptr);
    ~ReportWithdrawPoints() override;

    const kit::WithdrawForm& form() const { return form_; }
    bool submitting() const { return applying_.busy(); }

    // Loads the set-up again (the add-bank card bound an account).
    void getBind();
    // A tap on the card at that position of the row.
    void chooseAccount(int index);
    // A tap on the submit button.
    void submit();

    kit::CardPager* cards() const { return cards_; }
    // Shown while an account is chosen.
    QWidget* amountSection() const { return amountSection_; }
    ReportDepositPointsTextFeild* amountField() const { return amount_; }
    ReportDepositPointsTextFeild* pinField() const { return pin_; }
    CustomButton* submitButton() const { return submit_; }
    AddUserBankWidget* addBank() const { return addBank_; }
    MyAmtLevelCard* levelCard() const { return levelCard_; }
    // The turnover card; nullptr until the set-up has answered.
    FlowCard* flowCard() const { return flowCard_; }

signals:
    // The set-up has been answered (or has failed); a withdrawal has ended.
    void bindSettled();
    void submitSettled();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QCoro::Task<void> loadBind();
    QCoro::Task<void> apply();
    void showBind();
    void showChosen();
    void showSubmit();

    std::function<void(int)> onChange_;
    kit::WithdrawForm form_;
    kit::InFlight applying_;

    MyAmtLevelCard* levelCard_;
    QVBoxLayout* flowSlot_;  // the amount card, then the turnover card once answered
    FlowCard* flowCard_ = nullptr;
    AddUserBankWidget* addBank_;
    kit::CardPager* cards_;
    QWidget* amountSection_;
    ReportDepositPointsTextFeild* amount_;
    ReportDepositPointsTextFeild* pin_;
    CustomButton* submit_;
};
