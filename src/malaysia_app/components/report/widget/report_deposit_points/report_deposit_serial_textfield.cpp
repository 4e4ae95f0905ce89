/*
 * Splits one serial over several digit boxes and presents it to the owner as a single string. An
 * edit in a box reaches shouldJumpTF(), which reports the joined text and then decides whether the
 * focus moves on.
 */
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_serial_textfield.h"

#include "engine/localization.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/style/my_style.h"
#include "util/money_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ReportDepositSerialTextField::ReportDepositSerialTextField(std::function<void(const QString&)> onSerialChanged,
                                                           QWidget* parent)
    : QWidget(parent), onSerialChanged_(std::move(onSerialChanged))
{
    const auto& fs = myStyles().reportForm;
    const kit::FieldStyle style = fs.field;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(fs.sideInset, 0, fs.sideInset, 0);
    column->setSpacing(style.labelGap);
    auto* label = new QLabel(i18n("brulSerialHint"), this);
    kit::applyText(label, style.label);
    label->setWordWrap(true);
    column->addWidget(label);
    auto* row = new QHBoxLayout;
    row->setSpacing(fs.serialGap);
    // The number of boxes follows from the two lengths: 16 / 4 = 4. The total must stay a multiple
    // of the box length, or the division would drop the remainder.
    for (int i = 0; i < money_input::serialLength / money_input::serialBoxLength; ++i) {
        kit::FormField::Options options;
        options.chars = text_rules::CharSet::Digits;
        options.maxLength = money_input::serialBoxLength;
        options.inputHints = Qt::ImhDigitsOnly;
        auto* box = new ReportDepositPointsTextFeild(std::move(options), this);
        box->setObjectName(QStringLiteral("serialBox%1").arg(i + 1));
        // Takes back the side inset set by the field's constructor, since the column already
        // insets the whole row.
        box->setContentsMargins(0, 0, 0, 0);
        connect(box, &kit::FormField::edited, this, [this, i](const QString& text) { shouldJumpTF(i, text); });
        boxes_.append(box);
        row->addWidget(box, 1);
    }
    column->addLayout(row);
}

QString ReportDepositSerialTextField::serial() const
{
    QString joined;
    // Boxes are joined from left to right, so "1234" and "56" give "123456".
    for (const ReportDepositPointsTextFeild* box : boxes_)
        joined += box->text();
    return joined;
}

void ReportDepositSerialTextField::shouldJumpTF(int index, const QString& text)
{
    if (onSerialChanged_)
        onSerialChanged_(serial());
    // The second condition guards the access below: from index 2 the focus can go to box 3, but
    // from index 3 the test 4 < 4 fails and it stays.
    if (money_input::movesToNextBox(index, text) && index + 1 < boxes_.size())
        boxes_[index + 1]->edit()->setFocus(Qt::OtherFocusReason);
}
