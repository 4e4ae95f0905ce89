/*
 * Supplies the look of the add-bank card and nothing of its behaviour: look() fills a table of
 * measures, styles, factories and a paint routine, and the constructor passes it to the base class
 * with the callback. The base calls these entries when it needs a part made, recoloured or drawn.
 */
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"

#include "engine/assets.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "kit/paint.h"
#include "malaysia_app/style/my_style.h"

#include <QPainter>

namespace {

kit::AddBankCard::Look look()
{
    const auto& ab = myStyles().reportForm.addBank;
    kit::AddBankCard::Look l;
    l.measures = ab.measures;
    // The flag is ignored here and in the title below, so both look the same whichever value is
    // passed.
    l.plus = [](bool, QSize size, qreal ratio) {
        return engine::assets::pixmap(QString::fromLatin1(myStyles().reportForm.addBank.plus), size, ratio);
    };
    l.title = [](bool) {
        const auto& ab = myStyles().reportForm.addBank;
        return kit::TextStyle{.fontSize = ab.titleSize, .weight = ab.titleWeight, .color = ab.title};
    };
    l.bankLabel = ab.bankLabel;
    l.dropDown = kit::variant(my_style::styleSet().picker, [](kit::PickerStyle& box) { box.boxText = myStyles().reportForm.field.text; });
    // The header's payeeField(), branchField() and numberField() cast to this type, so the factory
    // must keep making it.
    l.field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
        return new ReportDepositPointsTextFeild(std::move(options), parent);
    };
    l.button = [](const QString& text, std::function<void()> onTap, bool add, QWidget* parent) -> QAbstractButton* {
        const auto& ab = myStyles().reportForm.addBank;
        const auto& fs = myStyles().reportForm;
        return new kit::GradientButton(text, std::move(onTap), ab.buttonHeight, ab.buttonWidth, fs.buttonTextSize, QFont::Normal,
                                ab.buttonSpacing, add ? CustomButtonType::green : CustomButtonType::red, parent);
    };
    l.showBusy = [](QAbstractButton* add, bool busy) {
        // Valid only because the button factory above returns a GradientButton; gray marks the
        // busy state, and green restores the colour the add button was made with.
        static_cast<kit::GradientButton*>(add)->setType(busy ? CustomButtonType::gray : CustomButtonType::green);
    };
    l.paint = [](QPainter& p, const QRectF& box, qreal radius, qreal shape) {
        const auto& ab = myStyles().reportForm.addBank;
        // Blends from full opacity at shape 0 to expandedOpacity at shape 1: with an
        // expandedOpacity of 0.8, a shape of 0.5 gives 1 + (0.8 - 1) * 0.5 = 0.9.
        p.setOpacity(1.0 + (ab.expandedOpacity - 1.0) * shape);
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(kit::onBox(kit::verticalGradient(ab.fill), box)));
        p.drawRoundedRect(box, radius, radius);
    };
    return l;
}

}  // namespace

AddUserBankWidget::AddUserBankWidget(std::function<void()> bankAddedCallback, QWidget* parent)
    : kit::AddBankCard(look(), std::move(bankAddedCallback), parent)
{
}
