#include "component/game_point_center/deposit_platform.h"

#include "component/game_point_center/deposit_look.h"
#include "flows/money/deposit_form.h"

#include <QVBoxLayout>

DepositPlatform::DepositPlatform(kit::DepositForm& form, QWidget* parent)
    : kit::DepositTypeView(Kind::channels, deposit_look::origin(), form, parent)
{
    // Below the amount, and before a channel is chosen as well.
    if (form.offersBonus()) {
        bonus_ = new DepositBonus(form, this);
        connect(bonus_, &DepositBonus::changed, this, &DepositPlatform::changed);
        column()->addWidget(bonus_);
    }
}
