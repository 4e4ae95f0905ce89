#pragma once
// What the template-5 money pages share of their look: the sub-page frame (the theme's primary
// colour behind the content, the template-5 app bar) and the plain white panel of the game point
// centre, the withdrawal page's balance card and the deposit page's header.

#include "component/game_point_center/point_panel.h"
#include "kit/style.h"

class QString;
namespace kit {
class PageScaffold;
}

namespace t5_point_look {

// `base` (the default page's frame) on the template-5 background.
kit::PageStyle page(kit::PageStyle base);
// A white box with rounded corners and the faint glow, no edge and no gradient; the nickname in
// black.
PointPanel::Look whitePanel();
// The template-5 app bar with `title` on `page`, in place of the frame's own.
void putBar(kit::PageScaffold* page, const QString& title);

}  // namespace t5_point_look
