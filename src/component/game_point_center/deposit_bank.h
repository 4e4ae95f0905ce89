#pragma once
// The bank-transfer form of the default deposit page (payment type 1): the type's receiving
// accounts as bank cards in a row the player swipes, the one tapped framed in gold; then the
// depositor's name and the amount within the account's limits and, when the type offers it, the
// first-deposit bonus with its minimum. What the player enters goes into the page's DepositForm
// (whose point-centre rules want the name as well, and refuse every amount for an account
// without both limits); `changed` tells the page to look again.
//
// Partners: kit::DepositForm, kit::CardPager, kit::ChoiceFrame, ReportBankCard,
// GamePointTextFeild, GamePointText, CustomCheckBox.

#include <QWidget>

class CustomCheckBox;
class GamePointTextFeild;
namespace kit {
class CardPager;
class DepositForm;
}

class DepositBank : public QWidget {
    Q_OBJECT
public:
    // `form` is the page's, its type the bank transfer; it outlives this view.
    explicit DepositBank(kit::DepositForm& form, QWidget* parent = nullptr);

    // A tap on the card at that position of the row.
    void chooseCard(int index);

    kit::CardPager* cards() const { return cards_; }
    // Shown while an account is chosen.
    QWidget* transferSection() const { return details_; }
    GamePointTextFeild* nameField() const { return name_; }
    GamePointTextFeild* amountField() const { return amount_; }
    // The bonus box and the line with the first deposit's minimum; nullptr when not offered.
    CustomCheckBox* bonusBox() const { return bonus_; }
    QWidget* bonusWarning() const { return warning_; }

signals:
    void changed();

private:
    void showChosen();

    kit::DepositForm& form_;
    kit::CardPager* cards_;
    QWidget* details_;
    GamePointTextFeild* name_;
    GamePointTextFeild* amount_;
    CustomCheckBox* bonus_ = nullptr;
    QWidget* warning_ = nullptr;
};
