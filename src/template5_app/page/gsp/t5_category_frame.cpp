/*
 * Supplies the factories and gaps from which a category page frame makes its template-5 slider and
 * footer; each factory call creates a new widget.
 */
#include "template5_app/page/gsp/t5_category_frame.h"

#include "component/page_footer.h"
#include "template5_app/components/t5_image_slider.h"

namespace t5_category_frame {

CategoryPageFrame::Parts parts(int footerGap)
{
    return {.slider = [](qint64 hallId) -> QWidget* { return new T5ImageSlider(hallId); },
            .footer = []() -> QWidget* { return new PageFooter; },
            .sliderInset = 0,
            .footerGap = footerGap};
}

}  // namespace t5_category_frame
