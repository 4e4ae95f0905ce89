#pragma once
// The withdrawal page of the default point centre: the player's balance card with the turnover
// the site requires, the card to bind a new bank account, the row of the accounts already bound,
// and, once one is tapped, the amount within the site's limits and the 4-digit withdrawal PIN
// (masked). The submit button is live once all three are valid and sends the withdrawal, one at
// a time (a tap while one runs, or on the grey button, sends nothing).
//
// The PIN never outlives an answer. A withdrawal the site accepted says so and clears the chosen
// account, the amount and the PIN; a refused or failed one is shown and keeps the account and the
// amount. The set-up (accounts, limits, turnover) loads when the page opens and again when the
// add-bank card binds an account. A player the site has not bound yet is taken to the account
// binding page with the site's message over it; any other failure of the set-up is shown.
//
// The look (page, balance card) and whether the card carries the turnover and the amount label
// a USDT card's least amount are the layout's: the template-5 page is this page with a plainer
// card.
//
// Partners: kit::WithdrawForm and kit::money_requests, kit::CardPager, ReportBankCard,
// BalancePanel, GamePointAddBankWidget, FlowCard, the account binding page
// (origin_routes::makePage).

#include "component/game_point_center/point_panel.h"
#include "kit/in_flight.h"
#include "kit/money/withdraw_form.h"
#include "kit/style.h"

#include <QCoroTask>
#include <QWidget>

class BalancePanel;
class FlowCard;
class GamePointAddBankWidget;
class GamePointButton;
class GamePointTextFeild;
class QLabel;
class QVBoxLayout;
namespace kit {
class CardPager;
class PageScaffold;
}

class WithdrawPointsPage : public QWidget {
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

    const kit::WithdrawForm& form() const { return form_; }
    bool submitting() const { return applying_.busy(); }

    // Loads the set-up again (the add-bank card bound an account).
    void getBind();
    // A tap on the card at that position of the row.
    void chooseAccount(int index);
    // A tap on the submit button.
    void submit();

    kit::PageScaffold* scaffold() const { return page_; }
    kit::CardPager* cards() const { return cards_; }
    // Shown while an account is chosen.
    QWidget* amountSection() const { return amountSection_; }
    GamePointTextFeild* amountField() const { return amount_; }
    GamePointTextFeild* pinField() const { return pin_; }
    GamePointButton* submitButton() const { return submit_; }
    GamePointAddBankWidget* addBank() const { return addBank_; }
    // nullptr on a card without the turnover.
    FlowCard* flowCard() const { return flowCard_; }
    // The balance card's texts: the nickname, and the balance ("MYR 1,234.5", empty while
    // unknown, when the reconnect link shows instead).
    QString nickname() const;
    QString balanceText() const;
    QWidget* reconnectLink() const;
    BalancePanel* balanceCard() const { return balance_; }
    QString amountLabel() const;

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

    Look look_;
    kit::WithdrawForm form_;
    kit::InFlight applying_;

    kit::PageScaffold* page_;
    BalancePanel* balance_;
    FlowCard* flowCard_ = nullptr;
    GamePointAddBankWidget* addBank_;
    kit::CardPager* cards_;
    QWidget* amountSection_;
    GamePointTextFeild* amount_;
    GamePointTextFeild* pin_;
    GamePointButton* submit_;
};
