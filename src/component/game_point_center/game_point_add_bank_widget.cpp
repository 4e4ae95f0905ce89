#include "component/game_point_center/game_point_add_bank_widget.h"

#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "component/origin_style.h"
#include "engine/assets.h"
#include "kit/layout_kit.h"

#include <QPainter>

namespace {

kit::AddBankCard::Look look()
{
    const auto& ab = originStyles().addBank;
    kit::AddBankCard::Look l;
    l.measures = ab.measures;
    // Black on the gold of the closed card, white on the veil of the open one.
    l.plus = [](bool open, QSize size, qreal ratio) {
        const auto& ab = originStyles().addBank;
        return engine::assets::pixmap(QString::fromLatin1(open ? ab.plusOpen : ab.plusClosed), size, ratio);
    };
    l.title = [](bool open) {
        const auto& ab = originStyles().addBank;
        return kit::TextStyle{.fontSize = ab.titleSize, .weight = ab.titleWeight,
                              .color = open ? ab.lineOpen : ab.lineClosed};
    };
    l.bankLabel = ab.bankLabel;
    // The list of banks opens in the layout's dialog frame, so it takes the layout's picker: the
    // template-5 frame is dark, and the default picker's title was black on it.
    l.dropDown = kit::variant(kit::layoutKit().styles().picker,
                              [](kit::PickerStyle& box) { box.boxText = originStyles().gamePoint.field.text; });
    l.field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
        return new GamePointTextFeild(std::move(options), parent);
    };
    l.button = [](const QString& text, std::function<void()> onTap, bool add, QWidget* parent) -> QAbstractButton* {
        const auto& ab = originStyles().addBank;
        const auto& pc = originStyles().pointCentre;
        if (add)
            return new GamePointButton(text, std::move(onTap), ab.addHeight, pc.buttonWidth, pc.buttonTextSize,
                                       QFont::Normal, ab.addSpacing, pc.buttonRadius, {}, parent);
        return new GamePointButton(text, std::move(onTap), ab.cancelHeight, pc.buttonWidth, pc.buttonTextSize,
                                   QFont::Normal, 0, pc.buttonRadius, pc.whiteButton, parent);
    };
    l.showBusy = [](QAbstractButton* add, bool busy) { add->setEnabled(!busy); };
    // The gold fades into the veil as the card opens.
    l.paint = [](QPainter& p, const QRectF& box, qreal radius, qreal shape) {
        const auto& ab = originStyles().addBank;
        p.setPen(Qt::NoPen);
        p.setOpacity(1.0 - shape);
        p.setBrush(QBrush(origin_style::goldGradient()));
        p.drawRoundedRect(box, radius, radius);
        p.setOpacity(shape);
        p.setBrush(ab.openFill);
        p.drawRoundedRect(box, radius, radius);
    };
    return l;
}

}  // namespace

GamePointAddBankWidget::GamePointAddBankWidget(std::function<void()> bankAddedCallback, QWidget* parent)
    : kit::AddBankCard(look(), std::move(bankAddedCallback), parent)
{
}
