#pragma once
// The withdrawal page of the default point centre (kit::WithdrawView, which holds what it does):
// the player's balance card with the turnover the site requires over the withdrawal form, whose
// submit button is greyed while a tap would send nothing. A player the site has not bound yet is
// taken to the account binding page with the site's message over it.
//
// The look (page, balance card) and whether the card carries the turnover and the amount label
// a USDT card's least amount are the layout's: the template-5 page is this page with a plainer
// card.
//
// Partners: kit::WithdrawView, kit::BankCard, BalancePanel, GamePointAddBankWidget, kit::TurnoverCard,
// the account binding page (origin_pages::makePage).

#include "component/game_point_center/game_point_add_bank_widget.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "component/game_point_center/point_panel.h"
#include "flows/money/withdraw_view.h"
#include "kit/style.h"

class BalancePanel;
namespace kit {
class TurnoverCard;
}
namespace kit {
class PageScaffold;
}

class WithdrawPointsPage : public kit::WithdrawView {
    Q_OBJECT
public:
    struct Look {
        kit::PageStyle page;
        PointPanel::Look balance;
        // The balance card holds the turnover card.
        bool turnover = true;
        // The amount label adds a USDT card's least amount.
        bool usdtMinimum = true;

        // The default layout's.
        static Look origin();
    };

    explicit WithdrawPointsPage(QWidget* parent = nullptr) : WithdrawPointsPage(Look::origin(), parent) {}
    explicit WithdrawPointsPage(const Look& look, QWidget* parent = nullptr);
    ~WithdrawPointsPage() override;

    kit::PageScaffold* scaffold() const { return page_; }
    GamePointTextFeild* amountField() const { return static_cast<GamePointTextFeild*>(amountInput()); }
    GamePointTextFeild* pinField() const { return static_cast<GamePointTextFeild*>(pinInput()); }
    GamePointButton* submitButton() const { return static_cast<GamePointButton*>(submitControl()); }
    GamePointAddBankWidget* addBank() const { return static_cast<GamePointAddBankWidget*>(addBankCard()); }
    // nullptr on a card without the turnover.
    kit::TurnoverCard* flowCard() const { return flowCard_; }
    // The balance card's texts: the nickname, and the balance ("MYR 1,234.5", empty while
    // unknown, when the reconnect link shows instead).
    QString nickname() const;
    QString balanceText() const;
    QWidget* reconnectLink() const;
    BalancePanel* balanceCard() const { return balance_; }

protected:
    void showTurnover() override;
    void notBound(const QString& message, engine::Navigator* navigator) override;

private:
    Look look_;
    kit::PageScaffold* page_;
    BalancePanel* balance_;
    kit::TurnoverCard* flowCard_ = nullptr;
};
