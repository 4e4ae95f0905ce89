#include "template5_app/components/t5_button.h"

#include "util/theme/t5_theme_manager.h"

#include <QLinearGradient>

namespace {

// Lines of a label stand 1.2 times its size apart.
constexpr qreal lineHeight = 1.2;

}  // namespace

QLinearGradient T5Button::spanningGradient(const ThemeGradient& gradient)
{
    QLinearGradient fill = gradient.toLinearGradient(QRectF(0, 0, 1, 1));
    fill.setCoordinateMode(QGradient::ObjectMode);
    return fill;
}

QBrush T5Button::spanning(const ThemeGradient& gradient)
{
    return QBrush(spanningGradient(gradient));
}

kit::ButtonStyle T5Button::styleOf(const Options& o)
{
    kit::ButtonStyle style;
    style.size = QSize(o.width ? qRound(*o.width) : 0, qRound(o.height));
    style.radius = o.radius;
    style.fill = spanning(o.gradient.value_or(T5ThemeManager::instance().btnColor()));
    if (o.borderColor) {
        style.border = *o.borderColor;
        style.borderWidth = 1;
    }
    style.text = {.fontSize = o.labelSize,
                  .weight = o.labelWeight,
                  .letterSpacing = o.letterSpacing,
                  .height = lineHeight,
                  .color = o.labelColor.value_or(QColor(Qt::white))};
    return style;
}

T5Button::T5Button(Options options, QWidget* parent)
    : kit::Button(options.title, styleOf(options), std::move(options.onTap), parent)
{
    setSizePolicy(options.width ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
}
