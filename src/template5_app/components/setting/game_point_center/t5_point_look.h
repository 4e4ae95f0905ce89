#pragma once
// What the template-5 money pages share of their look besides the sub-page frame
// (t5_sub_page::frame: the template-5 app bar and the theme's primary colour): that colour behind
// the content from the start, and the plain white panel of the game point centre, the withdrawal
// page's balance card and the deposit page's header.

#include "component/game_point_center/point_panel.h"
#include "kit/style.h"


namespace t5_point_look {

// `base` (the default page's frame) on the template-5 background.
kit::PageStyle page(kit::PageStyle base);
// A white box with rounded corners and the faint glow, no edge and no gradient; the nickname in
// black.
PointPanel::Look whitePanel();

}  // namespace t5_point_look
