/*
 * Adds the bonus section to the bank-transfer form that kit::DepositTypeView builds with the look
 * from depositLook(). A tick is written to the shared DepositForm first and announced with
 * `changed` afterwards, so that a listener reading the form finds the new value.
 */
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"

#include "engine/localization.h"
#include "flows/money/deposit_form.h"
#include "kit/widgets/check_box.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_look.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/style/my_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ReportDepositPointsBank::ReportDepositPointsBank(kit::DepositForm& form, QWidget* parent)
    : kit::DepositTypeView(Kind::bankTransfer, report_deposit::depositLook(Kind::bankTransfer), form, parent)
{
    const auto& fs = myStyles().reportForm;
    // Without an offer the constructor ends here and bonus_ stays null, so callers of bonusBox()
    // must expect nullptr.
    if (!form.offersBonus())
        return;
    QWidget* details = this->details();
    detailColumn()->addWidget(new ReportDepositPointsTitleText(QStringLiteral("5. ") + i18n("giveawayTitle"), details));
    auto* bonusRow = new QHBoxLayout;
    bonusRow->setContentsMargins(fs.sideInset, 0, fs.sideInset, 0);
    bonusRow->setSpacing(fs.sectionGap);
    // The box starts from form.bonus(), so a choice already held by the form is shown when the
    // view is built.
    bonus_ = new kit::CheckBox(
        [this](bool chosen) {
            this->form().setBonus(chosen);
            emit changed();
        },
        20, QColor::fromRgba(my_palette::lilac), form.bonus(), details);
    bonusRow->addWidget(bonus_);
    auto* label = new QLabel(i18n("bonusTitle"), details);
    kit::applyText(label, fs.field.label);
    label->setWordWrap(true);
    bonusRow->addWidget(label, 1);
    detailColumn()->addLayout(bonusRow);
}
