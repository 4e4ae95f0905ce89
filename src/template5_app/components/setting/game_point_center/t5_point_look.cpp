/*
 * Holds the look values the money pages share, read from the theme at each call.
 */
#include "template5_app/components/setting/game_point_center/t5_point_look.h"

#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

namespace t5_point_look {

kit::PageStyle page(kit::PageStyle base)
{
    // `base` is a copy, so the caller's style stays untouched.
    base.background = T5ThemeManager::instance().primaryColor();
    return base;
}

PointPanel::Look whitePanel()
{
    const auto& ps = t5Styles().pointPages;
    return {.box = ps.panel, .glow = ps.panelGlow, .nickname = ps.nickname};
}

}  // namespace t5_point_look
