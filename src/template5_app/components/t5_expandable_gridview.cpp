/*
 * Builds the look of the template-5 hall grid and hands it to the shared grid at construction.
 * look() starts from the game grid's own style, then replaces the chip colour, the rule for the
 * content width and the factory that makes the jackpot banner.
 */
#include "template5_app/components/t5_expandable_gridview.h"

#include "component/origin_style.h"
#include "kit/list_style.h"
#include "kit/style.h"
#include "template5_app/components/t5_jp_banner.h"
#include "template5_app/t5_style.h"
#include "util/layout_util.h"
#include "util/theme/t5_theme_manager.h"

ExpandableGridView::Look T5ExpandableGridView::look()
{
    Look look = Look::of(t5Styles().gameGrid.look);
    look.style.chip = T5ThemeManager::instance().secondaryColor();
    // Runs for whatever screen width the grid passes in: with shares of 0.88 and 0.7, a screen 400
    // wide gives 352 and one 1000 wide gives 700.
    look.contentWidth = [](int screen) {
        const auto& st = t5Styles().hallGrid;
        return qRound(screen * (layout_util::isLayWidBig(screen) ? st.wideContentShare : st.contentShare));
    };
    look.banner = [](qint64 platformId, const GameCatagory& platform, std::optional<double> jackpot, QWidget* parent,
                     engine::Clock& clock) -> JpBanner* {
        return new T5JpBanner(platformId, platform, jackpot, parent, kit::JackpotCounter::siteRequest(), clock);
    };
    return look;
}

T5ExpandableGridView::T5ExpandableGridView(QString icon, qint64 hallId, ListStyle listStyle, QWidget* parent,
                                           Sources sources)
    : ExpandableGridView(look(), std::move(icon), hallId, listStyle, parent, std::move(sources))
{
}
