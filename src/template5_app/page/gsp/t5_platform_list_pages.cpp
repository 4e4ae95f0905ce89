/*
 * Makes the live, sport and cockfight pages from one shared platform page, which differ only in
 * the look they pass to it. look() gives both the framed and the web form the template-5 slider
 * without an inset.
 */
#include "template5_app/page/gsp/t5_platform_list_pages.h"

#include "template5_app/components/t5_image_slider.h"
#include "template5_app/page/gsp/t5_category_frame.h"
#include "template5_app/t5_style.h"

namespace {

// The flag also picks the space above the footer: the live page passes true and gets
// gridFooterGap, the other two pass false and get footerGap.
PlatformListPage::Look look(bool alwaysGrid)
{
    const auto& st = t5Styles().categoryPage;
    return {.frame = t5_category_frame::parts(alwaysGrid ? st.gridFooterGap : st.footerGap),
            .webSlider = [](qint64 hallId) -> QWidget* { return new T5ImageSlider(hallId); },
            .webSliderInset = 0,
            .listGround = false,
            .gridShare = st.gridShare,
            .alwaysGrid = alwaysGrid};
}

}  // namespace

T5LiveGamePage::T5LiveGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : PlatformListPage(look(true), hallId, std::move(siteFloats), parent)
{
}

T5SportGamePage::T5SportGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : PlatformListPage(look(false), hallId, std::move(siteFloats), parent)
{
}

T5CockFightPage::T5CockFightPage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : PlatformListPage(look(false), hallId, std::move(siteFloats), parent)
{
}
