/*
 * Builds the withdrawal controls and keeps them in step with the form, which holds the entries. A
 * derived screen calls addParts first, because the later steps use the widgets made there, and
 * then getBind. A loaded set-up passes through showBind to showChosen and showSubmit; a tapped
 * card joins that path at showChosen, and an edited field at showSubmit. Submitting runs as a
 * coroutine that ends by clearing the fields, refreshing the same state and, when the outcome is
 * unsure, loading the set-up again.
 */
#include "flows/money/withdraw_view.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/add_bank_card.h"
#include "kit/card_pager.h"
#include "kit/choice_tile.h"
#include "flows/failure_handler.h"
#include "kit/form.h"
#include "flows/money/currency.h"
#include "kit/money/money_fields.h"
#include "flows/money/money_requests.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace kit {

WithdrawView::WithdrawView(Look look, QWidget* parent)
    : QWidget(parent), look_(std::move(look)), applying_(money_requests::withdrawalOrders())
{
}

WithdrawView::~WithdrawView() = default;

void WithdrawView::addParts(QVBoxLayout* column, QWidget* parent)
{
    column->addWidget(look_.title(QStringLiteral("1. ") + i18n("selectWithdrawalBankTitle"), parent));
    // Binding an account reloads the whole set-up, which brings the new card into the row.
    addBank_ = look_.addBank([this] { getBind(); }, parent);
    auto* addBankRow = new QVBoxLayout;
    addBankRow->setContentsMargins(look_.addBankInset, 0, look_.addBankInset, 0);
    addBankRow->addWidget(addBank_);
    column->addLayout(addBankRow);

    cards_ = new CardPager({.height = look_.cardsHeight}, parent);
    connect(cards_, &CardPager::tapped, this, &WithdrawView::chooseAccount);
    cards_->hide();
    column->addWidget(cards_);

    amountSection_ = new QWidget(parent);
    auto* amountColumn = new QVBoxLayout(amountSection_);
    amountColumn->setContentsMargins(0, 0, 0, 0);
    amountColumn->setSpacing(look_.gap);
    amountColumn->addWidget(look_.title(QStringLiteral("2. ") + i18n("requestedWithdrawalAmount1"), amountSection_));
    // The label, limits and rule are passed as functions, so the field can ask for current values
    // after the set-up or the chosen card changes.
    amount_ = look_.field(FormField::amountOptions([this] { return amountLabel(); },
                                                   [this] { return form_.limitsText(siteCurrency()); },
                                                   [this] { return form_.amountRule(); }, text_rules::CharSet::Any),
                          amountSection_);
    connect(amount_, &FormField::edited, this, [this](const QString& text) {
        form_.setAmount(text);
        showSubmit();
    });
    amountColumn->addWidget(amount_);
    pin_ = look_.field(money_fields::pin(false), amountSection_);
    connect(pin_, &FormField::edited, this, [this](const QString& text) {
        form_.setPin(text);
        showSubmit();
    });
    amountColumn->addWidget(pin_);
    amountSection_->hide();
    column->addWidget(amountSection_);

    if (look_.submitGap)
        column->addSpacing(look_.submitGap);
    submit_ = look_.submit(i18n("brulSubmitTitle"), [this] { submit(); }, parent);
    column->addWidget(submit_, 0, Qt::AlignHCenter);
    if (look_.submitGap)
        column->addSpacing(look_.submitGap);
    // A short screen keeps its parts together at the top of a tall frame.
    column->addStretch(1);
    // Connected only once submit_ exists, since showSubmit hands that button to the look. The busy
    // state changes outside the edit handlers, so it needs its own refresh.
    applying_.setOnBusyChanged([this](bool) { showSubmit(); });
    showSubmit();
}

QString WithdrawView::amountLabel() const
{
    return form_.amountLabel(siteCurrency(), look_.usdtMinimum);
}

void WithdrawView::getBind()
{
    detach(loadBind(), "withdrawal set-up");
}

// The navigator is looked up before the wait because this view may no longer be inside it when the
// answer comes. The QPointer turns null if the navigator is destroyed meanwhile.
QCoro::Task<void> WithdrawView::loadBind()
{
    // On failure, what is shown stays as it was.
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    const money_requests::BindLoad answer = co_await money_requests::loadWithdrawal(this, form_);
    if (answer.dropped)
        co_return;
    if (answer.notBound) {
        // notBound may destroy this view, so the signal goes out only if the guard still points to
        // it.
        QPointer<WithdrawView> self(this);
        notBound(*answer.notBound, navigator);
        if (self)
            emit self->bindSettled();
        co_return;
    }
    if (answer.loaded)
        showBind();
    // Reached after a failed load too, so a listener cannot take the signal as proof of new
    // figures.
    emit bindSettled();
}

void WithdrawView::showBind()
{
    showTurnover();
    QList<QWidget*> pages;
    // Pages are made in the order of accounts(); chooseAccount and showChosen rely on page i
    // belonging to account i.
    for (const UserBank& account : form_.accounts())
        pages.append(look_.card(account));
    cards_->setPages(pages);
    cards_->setVisible(!pages.isEmpty());
    // New limits weigh the amount typed again.
    amount_->retranslate();
    // An empty field is not validated, so a set-up that arrives before anything is typed does not
    // judge the amount.
    if (!amount_->text().isEmpty())
        amount_->validate();
    showChosen();
}

void WithdrawView::chooseAccount(int index)
{
    // The index comes from the row or an outside caller; one outside the list, such as 3 with
    // three accounts, changes nothing.
    if (index < 0 || index >= form_.accounts().size())
        return;
    form_.chooseAccount(form_.accounts().at(index).id);
    cards_->setCurrent(index);
    showChosen();
}

void WithdrawView::showChosen()
{
    // Stops at the shorter of the two lists, so neither is read past its end. The cast holds
    // because every page comes from look_.card, which returns a ChoiceFrame. Each frame is set,
    // not just the tapped one, so the earlier choice loses its mark.
    for (int i = 0; i < cards_->count() && i < form_.accounts().size(); ++i)
        static_cast<ChoiceFrame*>(cards_->page(i))->setChosen(form_.isChosen(form_.accounts().at(i)));
    amountSection_->setVisible(form_.account().has_value());
    // The label follows the card (a USDT card may add its least amount).
    amount_->retranslate();
    showSubmit();
}

void WithdrawView::showSubmit()
{
    // Both conditions are needed: the entries can stay complete while a withdrawal is still
    // running.
    look_.showSubmit(submit_, form_.isComplete() && !applying_.busy());
}

void WithdrawView::submit()
{
    dropFocus(this);
    detach(apply(), "withdrawal");
}

QCoro::Task<void> WithdrawView::apply()
{
    using money_requests::Sent;
    const Sent sent = co_await money_requests::applyWithdrawal(applying_, this, form_);
    if (sent == Sent::none)
        co_return;  // a button not live or a second tap sent nothing, or the screen has gone
    // The PIN never outlives an answer; a done withdrawal takes the amount along, and so does
    // one that may have gone through, whose turnover and accounts are read again.
    pin_->edit()->clear();
    // A refused or failed order skips this, so the player can correct the amount or retype the PIN
    // without entering everything again.
    if (sent == Sent::done || sent == Sent::unsure)
        amount_->edit()->clear();
    // Run for each of these outcomes: it hides the amount section if the form no longer has an
    // account and works out the button's state again.
    showChosen();
    // The reload is detached and not awaited, so submitSettled can be emitted before its
    // bindSettled.
    if (sent == Sent::unsure)
        getBind();
    emit submitSettled();
}

void WithdrawView::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    backgroundPressed(this, event);
    // Accepting the press keeps it from travelling on to the parent widget.
    event->accept();
}

}  // namespace kit
