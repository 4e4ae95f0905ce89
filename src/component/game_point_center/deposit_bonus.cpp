/*
 * Builds the bonus section once, in the constructor, from what the form holds at that moment. The
 * box's callback writes the choice into the form and then emits changed; nothing here reads the
 * form again afterwards.
 */
#include "component/game_point_center/deposit_bonus.h"

#include "component/game_point_center/game_point_text.h"
#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/svg_view.h"
#include "flows/money/deposit_form.h"
#include "kit/widgets/check_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DepositBonus::DepositBonus(kit::DepositForm& form, QWidget* parent) : QWidget(parent)
{
    const auto& gp = originStyles().gamePoint;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gp.sectionGap);
    column->addWidget(new GamePointText(QStringLiteral("4. ") + i18n("giveawayTitle"), this));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(gp.sideInset, 0, gp.sideInset, 0);
    row->setSpacing(gp.sectionGap);
    // The callback keeps this bare pointer, so the form must outlive the box.
    kit::DepositForm* held = &form;
    box_ = new kit::CheckBox(
        [this, held](bool chosen) {
            // The form is written before the signal goes out, so a directly connected slot already
            // reads the new choice.
            held->setBonus(chosen);
            emit changed();
        },
        gp.bonusBoxSize, gp.text, form.bonus(), this);
    row->addWidget(box_);
    auto* label = new QLabel(i18n("bonusTitle"), this);
    kit::applyText(label, {.fontSize = 14, .color = gp.text});
    label->setWordWrap(true);
    row->addWidget(label, 1);
    column->addLayout(row);

    // A form without a type and a type without a minimum both end as an empty string, which leaves
    // warning_ null and the section without its last line.
    const QString minimum = form.type() ? form.type()->firstMinAmount.value_or(QString()) : QString();
    if (!minimum.isEmpty()) {
        warning_ = new QWidget(this);
        auto* line = new QHBoxLayout(warning_);
        line->setContentsMargins(gp.sideInset, 0, gp.sideInset, 0);
        line->setSpacing(4);
        auto* icon = new engine::SvgView(QString::fromLatin1(gp.warningIcon), warning_);
        icon->setTint(gp.warning);
        icon->setFixedSize(gp.warningIconSize, gp.warningIconSize);
        line->addWidget(icon, 0, Qt::AlignTop);
        auto* text = new QLabel(i18n("mfBonusPre") + minimum + i18n("mfBonusSuffix"), warning_);
        kit::applyText(text, {.fontSize = 13, .color = gp.warning});
        text->setWordWrap(true);
        line->addWidget(text, 1);
        column->addWidget(warning_);
    }
}
