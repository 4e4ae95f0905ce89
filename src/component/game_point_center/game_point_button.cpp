#include "component/game_point_center/game_point_button.h"

#include "component/game_point_center/game_point_style.h"

GamePointButton::GamePointButton(const QString& text, std::function<void()> onTap, int height, int width, qreal fontSize,
                                 QFont::Weight fontWeight, qreal letterSpacing, qreal radius, QList<QColor> colors,
                                 QWidget* parent)
    : kit::Button(text, game_point_style::button(height, width, fontSize, fontWeight, letterSpacing, radius, colors),
                  std::move(onTap), parent)
{
    setFixedSize(width, height);
}
