#include "flows/money/deposit_type_slot.h"

#include "flows/money/deposit_flow.h"
#include "kit/choice_tile.h"
#include "kit/wrap_row.h"

#include <QVBoxLayout>
#include <utility>

namespace kit {

DepositTypeSlot::DepositTypeSlot(DepositFlow& flow, WrapRow* tiles, MakeView makeView, QWidget* parent)
    : QWidget(parent), flow_(flow), tiles_(tiles), makeView_(std::move(makeView))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
}

void DepositTypeSlot::choose(int index)
{
    // The type on show keeps its form and entries; another starts a new one.
    if (flow_.chooseType(index) || !view_)
        renew();
    markChosen();
}

void DepositTypeSlot::renew()
{
    // The form on show goes once control is back in the loop: the tap that led here may have
    // come from inside it.
    if (DepositTypeView* old = std::exchange(view_, nullptr)) {
        old->hide();
        old->deleteLater();
    }
    DepositForm& form = flow_.form();
    if (form.type()) {
        view_ = makeView_(form, this);
        connect(view_, &DepositTypeView::changed, this, &DepositTypeSlot::changed);
        layout()->addWidget(view_);
        view_->show();
    }
    emit changed();
}

void DepositTypeSlot::markChosen() const
{
    const QList<QWidget*>& tiles = tiles_->items();
    for (int i = 0; i < tiles.size(); ++i)
        if (auto* tile = qobject_cast<ChoiceTile*>(tiles.at(i)))
            tile->setChosen(flow_.isChosen(i));
}

}  // namespace kit
