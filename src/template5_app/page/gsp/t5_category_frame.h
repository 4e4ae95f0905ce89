#pragma once
// The parts of the template-5 category frames: the template-5 slider edge to edge above the
// content and the site footer below it.

#include "pages/gsp/category_page_frame.h"

namespace t5_category_frame {

CategoryPageFrame::Parts parts(int footerGap);

}  // namespace t5_category_frame
