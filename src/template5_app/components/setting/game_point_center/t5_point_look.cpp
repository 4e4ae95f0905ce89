#include "template5_app/components/setting/game_point_center/t5_point_look.h"

#include "component/game_point_center/game_point_style.h"
#include "util/theme/t5_theme_manager.h"

namespace t5_point_look {

kit::PageStyle page(kit::PageStyle base)
{
    base.background = T5ThemeManager::instance().primaryColor();
    return base;
}

PointPanel::Look whitePanel()
{
    namespace op = origin_palette;
    return {.box = {.fill = QBrush(game_point_style::c(op::white)), .radius = game_point_style::hub::radius},
            .glow = game_point_style::c(op::hubShadow),
            .nickname = game_point_style::c(op::black)};
}

}  // namespace t5_point_look
