/*
 * Stacks the slider, the hot-game sections and the footer in one column without margins, so the
 * slider reaches both edges. The gaps come from the sections' own margins and one fixed spacing.
 */
#include "template5_app/page/gsp/t5_hot_game_page.h"

#include "component/page_footer.h"
#include "template5_app/components/index/t5_hot_game_tab.h"
#include "template5_app/components/t5_image_slider.h"
#include "template5_app/t5_style.h"

#include <QVBoxLayout>

T5HotGamePage::T5HotGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : HotGamePage(hallId, std::move(siteFloats), parent)
{
}

// The width flag is ignored because oneForm() promises the same body at every width.
QWidget* T5HotGamePage::build(bool)
{
    const auto& st = t5Styles().categoryPage;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new T5ImageSlider(hallId(), body));
    column->addWidget(sections([](const HotGameTabContent& content, int) { return new T5HotGameTab(content); },
                               QMargins(st.hotTabsSide, st.hotTabsTop, st.hotTabsSide, 0), true));
    column->addSpacing(st.hotFooterGap);
    column->addWidget(new PageFooter(body));
    // Takes up the spare height, so the footer stays right under the sections on a tall page.
    column->addStretch(1);
    return body;
}
