/*
 * Makes a button style from the constructor's arguments and hands it, with the text and the tap
 * handler, to kit::Button, which does the rest. The style starts as a variant of the point
 * centre's button, so whatever is not overridden here comes from there.
 */
#include "component/game_point_center/game_point_button.h"

#include "component/origin_style.h"

namespace {

// The layout's gold button at the size and text asked for; colours given are laid top to bottom
// in place of the golds.
kit::ButtonStyle goldLook(int height, int width, qreal fontSize, QFont::Weight weight, qreal letterSpacing, qreal radius,
                      const QList<QColor>& colors)
{
    return kit::variant(originStyles().gamePoint.button, [&](kit::ButtonStyle& b) {
        b.size = QSize(width, height);
        b.radius = radius;
        if (!colors.isEmpty()) {
            QLinearGradient g(0, 0, 0, 1);
            g.setCoordinateMode(QGradient::ObjectMode);
            // The colours are spread evenly: three land at 0, 0.5 and 1. A single one is put at 0,
            // as the division would be 0 by 0.
            for (int i = 0; i < colors.size(); ++i)
                g.setColorAt(colors.size() == 1 ? 0.0 : qreal(i) / (colors.size() - 1), colors.at(i));
            b.fill = QBrush(g);
        }
        b.text.fontSize = fontSize;
        b.text.weight = weight;
        b.text.letterSpacing = letterSpacing;
    });
}

}  // namespace

GamePointButton::GamePointButton(const QString& text, std::function<void()> onTap, int height, int width, qreal fontSize,
                                 QFont::Weight fontWeight, qreal letterSpacing, qreal radius, QList<QColor> colors,
                                 QWidget* parent)
    : kit::Button(text, goldLook(height, width, fontSize, fontWeight, letterSpacing, radius, colors), std::move(onTap), parent)
{
}
