#pragma once
// The template-5 frame of a page this layout shares with the default one (the records, the mail
// box, the app download and referral pages): the template-5 title bar in place of the default
// bar, and the template-5 theme's primary colour as the page's ground, as the theme stands when
// the page is built, with the states' text that reads on it. What the page holds and does stays
// the default page's.

#include <QString>
#include <functional>

class QWidget;
namespace kit {
class PageScaffold;
}

namespace t5_sub_page {

// Frames `page` with a T5AppBar titled `title`; `leading`, when given, stands at the bar's left
// in place of its back arrow.
void frame(kit::PageScaffold* page, const QString& title, QWidget* leading = nullptr);

// The bar's white back arrow, running `onTap` (a page that leaves another way than closing).
QWidget* backArrow(std::function<void()> onTap);

}  // namespace t5_sub_page
