#pragma once
// The collapsible card of the default withdrawal page through which a player binds a new bank
// account (kit::AddBankCard, which holds what it does), in the point centre's look: black on the
// five golds while closed, white on a light veil once open, a white drop-down, the point centre's
// fields, a white cancel and a gold add button.

#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "flows/add_bank_card.h"

class GamePointAddBankWidget : public kit::AddBankCard {
    Q_OBJECT
public:
    explicit GamePointAddBankWidget(std::function<void()> bankAddedCallback, QWidget* parent = nullptr);

    GamePointTextFeild* payeeField() const { return static_cast<GamePointTextFeild*>(payee()); }
    GamePointTextFeild* branchField() const { return static_cast<GamePointTextFeild*>(branch()); }
    GamePointTextFeild* numberField() const { return static_cast<GamePointTextFeild*>(number()); }
    GamePointButton* addButton() const { return static_cast<GamePointButton*>(add()); }
    GamePointButton* cancelButton() const { return static_cast<GamePointButton*>(cancelControl()); }
};
