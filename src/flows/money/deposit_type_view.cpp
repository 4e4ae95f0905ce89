/*
 * Builds the form of one payment type: a row of account cards or channel tiles, and under it a
 * section with the fields. A tap arrives in choose() as a position in the row, which puts that
 * channel into the shared DepositForm and then brings the widgets in line with it. Typed text goes
 * into the same form through the fields' edited signal, and both paths end in changed(). Cards and
 * tiles are made once, in the order of choices(), so a position means the same channel only while
 * the type's list keeps its order.
 */
#include "flows/money/deposit_type_view.h"

#include "engine/localization.h"
#include "kit/card_pager.h"
#include "kit/choice_tile.h"
#include "flows/money/currency.h"
#include "flows/money/deposit_form.h"
#include "kit/wrap_row.h"
#include "util/layout_util.h"

#include <QVBoxLayout>

namespace kit {

DepositTypeView::DepositTypeView(Kind kind, const Look& look, DepositForm& form, QWidget* parent)
    : QWidget(parent), form_(form)
{
    const bool bank = kind == Kind::bankTransfer;
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, look.bottom);
    column_->setSpacing(look.gap);

    const QList<MyPChannel> choices = this->choices();
    if (bank) {
        column_->addWidget(look.title(QStringLiteral("2. ") + i18n("selectTheBankAccountForDepositTitle"), this));
        cards_ = new CardPager({.height = look.cardsHeight}, this);
        QList<QWidget*> pages;
        // One page for each account, in list order: choose() and showChosen() use the page number
        // as the index into choices().
        for (const MyPChannel& account : choices)
            pages.append(look.card(account));
        cards_->setPages(pages);
        connect(cards_, &CardPager::tapped, this, &DepositTypeView::choose);
        // A type without channels gets neither title nor row when the look says so; the bank
        // transfer's row is made even when it has no accounts.
        column_->addWidget(cards_);
    } else if (!choices.isEmpty() || look.rowWithoutChannels) {
        column_->addWidget(look.title(QStringLiteral("2. ") + i18n("selectPlatformTitle"), this));
        auto* wrap = new WrapRow(look.tileGap, look.tileGap, Qt::AlignHCenter, this);
        wrap->setContentsMargins(look.tileInset, 0, look.tileInset, 0);
        const int screenWidth = layout_util::screenWidth(parent ? parent : this);
        for (int i = 0; i < choices.size(); ++i) {
            const MyPChannel& channel = choices.at(i);
            std::optional<QUrl> picture;
            // An absent picture address and an empty one are treated alike: the tile is given no
            // picture.
            if (channel.imgUrl && !channel.imgUrl->isEmpty())
                picture = QUrl(*channel.imgUrl);
            // The tap keeps the position, not the channel, so choose() looks the channel up again
            // in the form's type.
            ChoiceTile* tile = look.tile(channel.title.value_or(QString()), picture, screenWidth, [this, i] { choose(i); });
            tiles_.append(tile);
            wrap->add(tile);
        }
        column_->addWidget(wrap);
    }

    details_ = new QWidget(this);
    detailColumn_ = new QVBoxLayout(details_);
    detailColumn_->setContentsMargins(0, 0, 0, 0);
    detailColumn_->setSpacing(look.gap);
    detailColumn_->addWidget(
        look.title(QStringLiteral("3. ") + i18n(bank ? "yourTransferInformationTitle" : "depositPointsTitle"), details_));
    if (bank) {
        name_ = look.field({.labelKey = tk("depositorName"), .hint = [] { return i18n("depositorNameHint"); }}, details_);
        connect(name_, &FormField::edited, this, [this](const QString& text) {
            form_.setDepositorName(text);
            emit changed();
        });
        detailColumn_->addWidget(name_);
    }
    // Label, hint and rule are handed over as functions that ask the form when called, so they
    // follow the channel chosen at that time.
    amount_ = look.field(FormField::amountOptions([this] { return form_.amountLabel(siteCurrency()); },
                                                  [this] { return form_.limitsText(siteCurrency()); },
                                                  [this] { return form_.amountRule(); }, look.amountChars),
                         details_);
    connect(amount_, &FormField::edited, this, [this](const QString& text) {
        form_.setAmount(text);
        emit changed();
    });
    detailColumn_->addWidget(amount_);
    column_->addWidget(details_);
    // Has to come last, as it touches the row and details_. It also marks a channel the form
    // already holds when the view is made.
    showChosen();
}

QList<MyPChannel> DepositTypeView::choices() const
{
    return form_.type() ? form_.type()->data : QList<MyPChannel>();
}

void DepositTypeView::choose(int index)
{
    const QList<MyPChannel> choices = this->choices();
    // A position outside the list changes nothing and emits nothing.
    if (index < 0 || index >= choices.size())
        return;
    form_.chooseChannel(choices.at(index));
    if (cards_)
        cards_->setCurrent(index);
    showChosen();
    // The amount typed is weighed against the limits of the one now chosen.
    amount_->retranslate();
    // An empty field is not validated, so choosing a channel before typing runs no check on it.
    if (!amount_->text().isEmpty())
        amount_->validate();
    // Emitted once form and widgets agree, so a listener that asks isComplete() gets the answer
    // for the new channel.
    emit changed();
}

void DepositTypeView::showChosen()
{
    const QList<MyPChannel> choices = this->choices();
    if (cards_) {
        // The cast holds because the pages are the ChoiceFrames that look.card returned. The loop
        // stops at the shorter of the two, should the type's list have changed in length.
        for (int i = 0; i < cards_->count() && i < choices.size(); ++i)
            static_cast<ChoiceFrame*>(cards_->page(i))->setChosen(form_.isChosen(choices.at(i)));
    }
    for (int i = 0; i < tiles_.size() && i < choices.size(); ++i)
        tiles_[i]->setChosen(form_.isChosen(choices.at(i)));
    // Without a chosen channel there are no limits to weigh an amount against, so the fields stay
    // hidden until one is tapped.
    details_->setVisible(form_.channel().has_value());
}

}  // namespace kit
