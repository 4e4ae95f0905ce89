#include "template5_app/components/t5_app_bar.h"

#include "util/theme/t5_theme_manager.h"

namespace {

constexpr int barHeight = 50;
constexpr qreal titleSize = 20;
constexpr int titlePadding = 2;
constexpr int backSize = 20;
constexpr QRgb shadow = 0x42000000;  // black at 26 %
constexpr int elevation = 4;

}  // namespace

kit::AppBarStyle T5AppBar::look()
{
    return {.height = barHeight,
            .fill = T5ThemeManager::instance().primaryColor(),
            .title = {.fontSize = titleSize, .weight = QFont::Bold, .color = Qt::white},
            .titlePadding = titlePadding,
            .back = Qt::white,
            .backSize = backSize,
            .shadow = QColor::fromRgba(shadow),
            .shadowHeight = elevation};
}

T5AppBar::T5AppBar(const QString& title, QWidget* leading, QWidget* parent) : kit::AppBar(look(), title, parent)
{
    if (leading)
        setLeading(leading);
}
