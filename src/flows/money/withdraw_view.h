#pragma once
// The withdrawal screen of every layout, in the layout's look: the card to bind a new bank
// account, the row of the accounts already bound, and, once one is tapped, the amount within the
// site's limits and the 4-digit withdrawal PIN (masked). The submit button is live once all three
// are valid and sends the withdrawal, one at a time (a tap while one runs, also one sent from a
// screen closed since, or on a button that is not live, sends nothing).
//
// The PIN never outlives an answer. A withdrawal the site accepted says so and clears the chosen
// account, the amount and the PIN; a refused or failed one is shown and keeps the account and the
// amount. One that got no answer it can read may have gone through: it is cleared as a done one, the
// set-up is loaded again and the player is told to check the records before trying again. One whose
// screen closed while it was on its way is told over the navigator the screen was on.
//
// The set-up (accounts, limits, turnover) loads when the screen asks (getBind: once made, and
// again when the add-bank card binds an account, or after a withdrawal without an answer); any
// failure of it is shown but that of a player the site has not bound yet, which is the screen's
// (notBound).
//
// A layout's screen lays out its own parts (a balance or amount card, the turnover) and puts
// these in its column (addParts), then asks for the set-up.
//
// Partners: kit::WithdrawForm and kit::money_requests (what is shown and sent), kit::InFlight,
// kit::CardPager and kit::ChoiceFrame (the cards), kit::AddBankCard, the layout's Look.

#include "kit/form_field.h"
#include "kit/in_flight.h"
#include "flows/money/withdraw_form.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QVBoxLayout;
namespace engine {
class Navigator;
}

namespace kit {

class AddBankCard;
class CardPager;
class ChoiceFrame;

class WithdrawView : public QWidget {
    Q_OBJECT
public:
    struct Look {
        // A numbered section title ("1. ...") made in `parent`.
        std::function<QWidget*(const QString& text, QWidget* parent)> title;
        // The amount and PIN fields.
        std::function<FormField*(FormField::Options options, QWidget* parent)> field;
        // The add-bank card, which calls `added` once it bound an account.
        std::function<AddBankCard*(std::function<void()> added, QWidget* parent)> addBank;
        int addBankInset = 15;  // the add-bank card from the column's sides
        int gap = 10;           // between the parts of the amount section
        int cardsHeight = 0;
        // A bound account's card in its frame.
        std::function<ChoiceFrame*(const UserBank& account)> card;
        // The submit button, and how it shows whether a tap would send.
        std::function<QAbstractButton*(const QString& text, std::function<void()> onTap, QWidget* parent)> submit;
        std::function<void(QAbstractButton* submit, bool live)> showSubmit;
        int submitGap = 0;  // above and below the submit button
        // The amount label adds a USDT card's least amount.
        bool usdtMinimum = false;
    };

    explicit WithdrawView(Look look, QWidget* parent = nullptr);
    ~WithdrawView() override;

    const WithdrawForm& form() const { return form_; }
    bool submitting() const { return applying_.busy(); }

    // Loads the set-up again (the add-bank card bound an account).
    void getBind();
    // A tap on the card at that position of the row.
    void chooseAccount(int index);
    // A tap on the submit button.
    void submit();

    CardPager* cards() const { return cards_; }
    // Shown while an account is chosen.
    QWidget* amountSection() const { return amountSection_; }
    QString amountLabel() const;

signals:
    // The set-up has been answered (or has failed); a withdrawal has ended.
    void bindSettled();
    void submitSettled();

protected:
    // The parts above, in `column`, made in `parent`; the submit button's state shown.
    void addParts(QVBoxLayout* column, QWidget* parent);
    AddBankCard* addBankCard() const { return addBank_; }
    FormField* amountInput() const { return amount_; }
    FormField* pinInput() const { return pin_; }
    QAbstractButton* submitControl() const { return submit_; }

    // The set-up has come: the turnover the screen shows (before the cards).
    virtual void showTurnover() {}
    // The site has not bound the player yet: `message` is its text, `navigator` the one the
    // screen was in when it asked (nullptr once gone). The screen may be gone afterwards.
    virtual void notBound(const QString& message, engine::Navigator* navigator) = 0;

    void mousePressEvent(QMouseEvent* event) override;

private:
    QCoro::Task<void> loadBind();
    QCoro::Task<void> apply();
    void showBind();
    void showChosen();
    void showSubmit();

    Look look_;
    WithdrawForm form_;
    InFlight applying_;

    AddBankCard* addBank_ = nullptr;
    CardPager* cards_ = nullptr;
    QWidget* amountSection_ = nullptr;
    FormField* amount_ = nullptr;
    FormField* pin_ = nullptr;
    QAbstractButton* submit_ = nullptr;
};

}  // namespace kit
