/*
 * Turns the template-5 slider measures and the theme's second colour into the settings of the
 * shared image slider. Both constructors call options() while the base is being built, so a slider
 * takes the colour in force at that moment; they differ only in whether the caller supplies the
 * clock.
 */
#include "template5_app/components/t5_image_slider.h"

#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

ImageSlider::Options T5ImageSlider::options()
{
    const auto& st = t5Styles().slider;
    kit::Carousel::Settings carousel{.intervalMs = st.intervalMs,
                                     .transitionMs = st.transitionMs,
                                     .curve = kit::Carousel::Settings::Curve::ease,
                                     .stopOnInteraction = true};
    // One colour serves the arrows and the dots alike, and it is copied here, so options() has to
    // be called again to pick up another theme.
    carousel.controls = {.shown = true,
                         .color = T5ThemeManager::instance().secondaryColor(),
                         .arrowSize = st.arrowSize,
                         .arrowPadding = st.arrowPadding,
                         .dotSize = st.dotSize,
                         .dotGap = st.dotGap,
                         .dotsBottom = st.dotsBottom};
    return {.screenShare = st.screenShare, .carousel = carousel};
}

T5ImageSlider::T5ImageSlider(qint64 hallId, QWidget* parent) : ImageSlider(hallId, options(), parent) {}

T5ImageSlider::T5ImageSlider(qint64 hallId, engine::Clock& clock, QWidget* parent)
    : ImageSlider(hallId, options(), clock, parent)
{
}
