#pragma once
// The bank-transfer form of the deposit tab (payment type 1): the type's receiving accounts as
// bank cards in a row the player swipes, the one tapped framed; then the depositor's name, the
// amount within the account's limits and, when the type offers it, the first-deposit bonus.
// What the player enters goes into the tab's DepositForm; `changed` tells the tab to look again
// (its submit button turns green once the form is complete).
//
// Partners: kit::DepositForm, kit::CardPager, ReportBankCard, ReportCardFrame,
// ReportDepositPointsTextFeild, ReportDepositPointsTitleText, CustomCheckBox.

#include <QWidget>

class CustomCheckBox;
class ReportDepositPointsTextFeild;
namespace kit {
class CardPager;
class DepositForm;
}

class ReportDepositPointsBank : public QWidget {
    Q_OBJECT
public:
    // `form` is the tab's, its type the bank transfer; it outlives this view.
    explicit ReportDepositPointsBank(kit::DepositForm& form, QWidget* parent = nullptr);

    // A tap on the card at that position of the row.
    void chooseCard(int index);

    kit::CardPager* cards() const { return cards_; }
    // Shown while an account is chosen.
    QWidget* transferSection() const { return details_; }
    ReportDepositPointsTextFeild* nameField() const { return name_; }
    ReportDepositPointsTextFeild* amountField() const { return amount_; }
    CustomCheckBox* bonusBox() const { return bonus_; }

signals:
    void changed();

private:
    void showChosen();

    kit::DepositForm& form_;
    kit::CardPager* cards_;
    QWidget* details_;
    ReportDepositPointsTextFeild* name_;
    ReportDepositPointsTextFeild* amount_;
    CustomCheckBox* bonus_ = nullptr;
};
