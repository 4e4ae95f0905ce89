/*
 * Translates the button's options into the style of the general button, filling what was left out
 * from the theme and the shared styles.
 */
#include "template5_app/components/t5_button.h"

#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

#include <QLinearGradient>

QLinearGradient T5Button::spanningGradient(const ThemeGradient& gradient)
{
    // The gradient is laid out on a unit square and stretched by ObjectMode to whatever is
    // painted, so one brush fits every size: a stop at 0.5 across falls at 100 on a button 200
    // wide.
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
    const auto& st = t5Styles().t5Button;
    kit::ButtonStyle style;
    // A width of 0 stands for none given; the constructor then lets the button expand sideways.
    style.size = QSize(o.width ? qRound(*o.width) : 0, qRound(o.height));
    style.radius = o.radius;
    style.fill = spanning(o.gradient.value_or(T5ThemeManager::instance().btnColor()));
    if (o.borderColor) {
        style.border = *o.borderColor;
        style.borderWidth = st.borderWidth;
    }
    style.text = {.fontSize = o.labelSize,
                  .weight = o.labelWeight,
                  .letterSpacing = o.letterSpacing,
                  .height = st.lineHeight,
                  .color = o.labelColor.value_or(QColor(Qt::white))};
    return style;
}

T5Button::T5Button(Options options, QWidget* parent)
    : kit::Button(options.title, styleOf(options), std::move(options.onTap), parent)
{
    // `options` can still be read here, since only onTap was moved out of it.
    setSizePolicy(options.width ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
}
