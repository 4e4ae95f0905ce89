/*
 * Asks for the hot-game sections once, from the constructor, and makes the category frame only
 * when a good answer has come, so until then the page is an empty column. The path runs from
 * load() to summary_, then to the frame, whose content callback leads to build() and from there to
 * sections(). summary_ must be filled before build() runs, as sections() dereferences it
 * unchecked. Each run of build() makes new widgets and points rankList_ and tabs_ at them, so
 * pointers taken earlier belong to the former content.
 */
#include "pages/gsp/hot_game_page.h"

#include "component/hot_game_tab.h"
#include "component/image_slider.h"
#include "component/origin_style.h"
#include "component/page_footer.h"
#include "component/rank_list.h"
#include "flows/failure_handler.h"
#include "flows/lobby.h"
#include "kit/guarded.h"
#include "pages/gsp/category_page_frame.h"
#include "util/layout_util.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

HotGamePage::HotGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : QWidget(parent), hallId_(hallId), siteFloats_(std::move(siteFloats))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    kit::detach(load(), "hot games");
}

// Places count from 0 and map to themselves up to 6; place 9 also gives 6. There is no lower
// limit, so a negative place would come back unchanged.
int HotGamePage::bgIndexAt(int place)
{
    return std::min(place, 6);
}

// With the minimum of 300 named in the header, a screen of 1000 has a quarter of 250 and gets 300,
// while one of 1600 gets 400.
int HotGamePage::bandHeight(int screenWidth)
{
    const auto& st = originStyles().hotPage;
    return std::max(st.bandMin, screenWidth / 4);
}

QCoro::Task<void> HotGamePage::load()
{
    const auto& st = originStyles().hotPage;
    // The page may be destroyed during the wait, so `dropped` is tested before any member is
    // touched.
    const auto answer = co_await kit::guarded(this, kit::lobby::hotGames());
    if (answer.dropped || !answer.value)
        co_return;  // a failure leaves the page blank for good
    summary_ = *answer.value;
    // oneForm() and build() are virtual: called from this constructor they would reach this
    // class's versions, not a subclass's. They belong after the wait.
    if (oneForm()) {
        frame_ = new CategoryPageFrame(CategoryPageFrame::Parts{}, hallId_, siteFloats_, this);
        layout()->addWidget(frame_);
        frame_->setContent([this](LayoutType) { return build(false); }, false);
    } else {
        // Its wide form starts at 700 of content width (the other category pages' at 701).
        frame_ = new CategoryPageFrame(hallId_, siteFloats_, this, st.wideFrom - 1);
        layout()->addWidget(frame_);
        frame_->setContent([this](LayoutType type) { return build(type == LayoutType::web); });
    }
    // Comes after frame_ is set, so a slot may use frame(). The early return above means that a
    // failure emits nothing.
    emit summaryLoaded();
}

QWidget* HotGamePage::sections(const TabMaker& make, QMargins margins, bool centred)
{
    // Forgets the pointers only; the tabs themselves belong to the holder they were made for.
    tabs_.clear();
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(margins);
    column->setSpacing(0);
    const QList<HotGameTabContent>& contents = summary_->data;
    for (int i = 0; i < contents.size(); ++i) {
        HotGameTab* tab = make(contents.at(i), i);
        // `make` may return a tab without a parent, so the holder takes ownership here.
        tab->setParent(holder);
        if (centred) {
            // The side stretches have factor 0 and the tab 1: the tab grows to its maximum width
            // first, and only what is left over centres it.
            auto* line = new QHBoxLayout;
            line->addStretch();
            line->addWidget(tab, 1);
            line->addStretch();
            column->addLayout(line);
        } else {
            column->addWidget(tab);
        }
        tabs_.append(tab);
    }
    return holder;
}

QWidget* HotGamePage::build(bool wide)
{
    const auto& st = originStyles().hotPage;
    // The lambda hides the member of the same name, hence the explicit `this->` inside it.
    const auto sections = [this, &st] {
        return this->sections([](const HotGameTabContent& content,
                                 int place) { return new HotGameTab(content, bgIndexAt(place)); },
                              QMargins(st.tabsSide, st.tabsTop, st.tabsSide, 0));
    };
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    rankList_ = new RankList;
    if (!wide) {
        // Between the frame's slider and footer.
        auto* inset = new QHBoxLayout;
        inset->setContentsMargins(st.rankSide, 0, st.rankSide, 0);
        inset->addWidget(rankList_);
        column->addLayout(inset);
        column->addWidget(sections());
        return body;
    }

    const int screen = layout_util::screenWidth(this);
    // On a screen of 840 the band is 300 and the slider 280 high; from 900 on a third of the
    // screen is no less than the band, so the band's height limits the slider.
    const int band = bandHeight(screen);
    auto* top = new QWidget(body);
    top->setFixedHeight(band);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, st.bandRightFree, 0);
    row->setSpacing(0);
    auto* slider = new ImageSlider(hallId_, {.height = std::min<double>(screen / 3.0, band),
                                             .direction = Qt::Vertical,
                                             .enlargeCentre = true,
                                             .reverse = true});
    row->addWidget(slider, 3, Qt::AlignVCenter);
    auto* board = new QVBoxLayout;
    board->setContentsMargins(0, st.rankVertical, 0, st.rankVertical);
    board->addWidget(rankList_, 0, Qt::AlignCenter);
    row->addLayout(board, 2);
    column->addWidget(top);
    column->addWidget(sections());
    column->addSpacing(st.footerGap);
    column->addWidget(new PageFooter(body));
    return body;
}
