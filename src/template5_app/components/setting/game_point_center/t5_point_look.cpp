#include "template5_app/components/setting/game_point_center/t5_point_look.h"

#include "component/game_point_center/game_point_style.h"
#include "kit/page_scaffold.h"
#include "util/theme/t5_theme_manager.h"

namespace t5_point_look {

namespace {

constexpr int barHeight = 50;

}  // namespace

kit::PageStyle page(kit::PageStyle base)
{
    const T5ThemeManager& theme = T5ThemeManager::instance();
    base.background = theme.primaryColor();
    base.appBar.height = barHeight;
    base.appBar.fill = theme.primaryColor();
    base.appBar.title = {.fontSize = 20, .weight = QFont::Bold, .color = Qt::white};
    base.appBar.back = Qt::white;
    base.appBar.backSize = 20;
    return base;
}

PointPanel::Look whitePanel()
{
    namespace op = origin_palette;
    return {.box = {.fill = QBrush(game_point_style::c(op::white)), .radius = game_point_style::hub::radius},
            .glow = game_point_style::c(op::hubShadow),
            .nickname = game_point_style::c(op::black)};
}

void putBar(kit::PageScaffold* page, const QString& title) { page->setTitle(title); }

}  // namespace t5_point_look
