#include "flows/money/deposit_type_slot.h"

#include "flows/money/deposit_flow.h"

#include <QVBoxLayout>
#include <utility>

namespace kit {

DepositTypeSlot::DepositTypeSlot(DepositFlow& flow, MakeView makeView, QWidget* parent)
    : QWidget(parent), flow_(flow), makeView_(std::move(makeView))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
}

void DepositTypeSlot::choose(int index)
{
    // The type on show keeps its form and entries; another starts a new one.
    if (flow_.chooseType(index) || !view_)
        renew();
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

}  // namespace kit
