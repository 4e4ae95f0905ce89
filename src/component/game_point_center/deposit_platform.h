#pragma once
// The payment-platform form of the default deposit page (every payment type but the bank
// transfer): the type's channels as picture tiles, the one tapped framed in gold; then the amount
// (digits only, within the channel's limits; a channel without both limits takes none) and, for a
// first-deposit type, the bonus (shown before a channel is chosen too). There are no name or
// serial fields here. What the player enters goes into the page's DepositForm; `changed` tells
// the page to look again.
//
// Partners: kit::DepositForm, kit::WrapRow, kit::ChoiceTile, GamePointTextFeild, GamePointText,
// DepositBonus.

#include <QList>
#include <QWidget>

class CustomCheckBox;
class GamePointTextFeild;
namespace kit {
class ChoiceTile;
class DepositForm;
}

class DepositPlatform : public QWidget {
    Q_OBJECT
public:
    // `form` is the page's, its type one that goes through a channel; it outlives this view.
    explicit DepositPlatform(kit::DepositForm& form, QWidget* parent = nullptr);

    // A tap on the tile at that position.
    void chooseChannel(int index);

    const QList<kit::ChoiceTile*>& tiles() const { return tiles_; }
    // Shown while a channel is chosen.
    QWidget* amountSection() const { return details_; }
    GamePointTextFeild* amountField() const { return amount_; }
    // Nullptr when the type offers no bonus.
    CustomCheckBox* bonusBox() const { return bonus_; }
    QWidget* bonusWarning() const { return warning_; }

signals:
    void changed();

private:
    void showChosen();

    kit::DepositForm& form_;
    QList<kit::ChoiceTile*> tiles_;
    QWidget* details_;
    GamePointTextFeild* amount_;
    CustomCheckBox* bonus_ = nullptr;
    QWidget* warning_ = nullptr;
};
