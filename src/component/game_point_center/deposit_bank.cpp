/*
 * Sets up the base view as a bank transfer and, if the form offers a bonus, adds the bonus block
 * to the detail column, relaying its changed signal.
 */
#include "component/game_point_center/deposit_bank.h"

#include "component/game_point_center/deposit_look.h"
#include "flows/money/deposit_form.h"

#include <QVBoxLayout>

DepositBank::DepositBank(kit::DepositForm& form, QWidget* parent)
    : kit::DepositTypeView(Kind::bankTransfer, deposit_look::origin(), form, parent)
{
    if (form.offersBonus()) {
        bonus_ = new DepositBonus(form, details());
        connect(bonus_, &DepositBonus::changed, this, &DepositBank::changed);
        detailColumn()->addWidget(bonus_);
    }
}
