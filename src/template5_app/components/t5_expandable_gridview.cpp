#include "template5_app/components/t5_expandable_gridview.h"

#include "component/origin_style.h"
#include "kit/list_style.h"
#include "kit/style.h"
#include "template5_app/components/t5_jp_banner.h"
#include "template5_app/t5_style.h"
#include "util/layout_util.h"
#include "util/theme/t5_theme_manager.h"

namespace {

void template5Cells(kit::GameGridStyle& s)
{
    const auto& st = t5Styles().hallGrid;
    s.grid.columns = kit::columns::template5;
    s.row.height = st.rowHeight;
    s.row.imageSize = QSize(st.rowPicture, st.rowPicture);
}

}  // namespace

ExpandableGridView::Look T5ExpandableGridView::look()
{
    const auto& st = t5Styles().hallGrid;
    Look look = Look::origin();
    look.grid = kit::variant(look.grid, template5Cells);
    look.cardList = kit::variant(look.cardList, template5Cells);
    look.wideColumn = 0;
    look.contentWidth = [](int screen) {
        const auto& st = t5Styles().hallGrid;
        return qRound(screen * (layout_util::isLayWidBig(screen) ? st.wideContentShare : st.contentShare));
    };
    look.fieldRadius = st.fieldRadius;
    look.fieldBorder = st.fieldBorder;
    look.chip = T5ThemeManager::instance().secondaryColor();
    look.chipRadius = st.chipRadius;
    look.chipPadding = st.chipPadding;
    look.band = st.band;
    look.bandMaxWidth = st.bandMaxWidth;
    look.bandInset = st.bandInset;
    look.jackpotBadgeTop = st.jackpotBadgeTop;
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
