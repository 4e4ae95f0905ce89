// The default lobby's feeds plugged into the lobby: the hall slider and the footer of every
// category frame, the wide grid of the grid halls, and the pages of the list, hot and recent
// halls.

#include "component/big_expandable_grid_view.h"
#include "component/image_slider.h"
#include "component/origin_style.h"
#include "component/page_footer.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/grid_category_pages.h"
#include "pages/gsp/hot_game_page.h"
#include "pages/gsp/platform_list_pages.h"
#include "pages/gsp/recent_game_page.h"
#include "pages/index_page.h"

namespace {

const bool plugged = [] {
    CategoryPageFrame::setParts({
        .slider = [](qint64 hallId) -> QWidget* { return new ImageSlider(hallId); },
        .footer = []() -> QWidget* { return new PageFooter; },
        .sliderInset = originStyles().categoryFrame.sliderInset,
        .footerGap = originStyles().categoryFrame.footerGap,
    });
    GridCategoryPage::setWideGrid([](const QString& allTabIcon, qint64 hallId) -> QWidget* {
        return new BigExpandableGridView(allTabIcon, hallId, ListStyle::normal);
    });
    IndexPage::setPageMaker(2, [](qint64 hallId, const QList<SiteFloat>& floats) -> QWidget* {
        return new LiveGamePage(hallId, floats);
    });
    IndexPage::setPageMaker(3, [](qint64 hallId, const QList<SiteFloat>& floats) -> QWidget* {
        return new SportGamePage(hallId, floats);
    });
    IndexPage::setPageMaker(7, [](qint64 hallId, const QList<SiteFloat>& floats) -> QWidget* {
        return new CockFightPage(hallId, floats);
    });
    IndexPage::setPageMaker(10, [](qint64 hallId, const QList<SiteFloat>& floats) -> QWidget* {
        return new HotGamePage(hallId, floats);
    });
    // The recent hall has no frame and no floats.
    IndexPage::setPageMaker(11, [](qint64 hallId, const QList<SiteFloat>&) -> QWidget* {
        return new RecentGamePage(hallId);
    });
    return true;
}();

}  // namespace
