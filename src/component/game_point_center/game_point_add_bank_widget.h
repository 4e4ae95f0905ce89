#pragma once
// The collapsible card of the default withdrawal page through which a player binds a new bank
// account (kit::AddBankCard, which holds what it does), in the point centre's look: black on the
// five golds while closed, white on a light veil once open, a white drop-down, the point centre's
// fields, a white cancel and a gold add button.

#include "kit/add_bank_card.h"

class GamePointTextFeild;
class GamePointButton;

class GamePointAddBankWidget : public kit::AddBankCard {
    Q_OBJECT
public:
    explicit GamePointAddBankWidget(std::function<void()> bankAddedCallback, QWidget* parent = nullptr);

    GamePointTextFeild* payeeField() const;
    GamePointTextFeild* branchField() const;
    GamePointTextFeild* numberField() const;
    GamePointButton* addButton() const;
    GamePointButton* cancelButton() const;
};
