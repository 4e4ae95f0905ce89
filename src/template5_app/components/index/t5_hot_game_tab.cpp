/*
 * Fills the default hot-games section's look with values from the theme styles; building and
 * running the section stays with the base class.
 */
#include "template5_app/components/index/t5_hot_game_tab.h"

#include "template5_app/t5_style.h"

HotGameTab::Look T5HotGameTab::look()
{
    const auto& st = t5Styles().hotGameTab;
    return {.panel = false,
            .outer = QMargins(st.outer, st.outer, st.outer, 0),
            .topGap = 0,
            .headingCentred = false,
            .titleBold = false,
            .headingGap = st.headingGap,
            .listGap = st.listGap,
            .bottomGap = st.listGap,
            .tileSide = 0,
            .gridHeight = st.gridHeight,
            .forwardButton = true,
            .forwardShort = st.forwardShort,
            .wideShare = st.wideShare};
}

// look() is evaluated before the base exists, which works because it is static and touches no
// member.
T5HotGameTab::T5HotGameTab(HotGameTabContent content, QWidget* parent)
    : HotGameTab(look(), std::move(content), 0, parent)
{
}
