/*
 * Puts the template-5 bar, ground and state text on a finished page, and makes the back arrow for
 * pages that leave in their own way. Colours are read once, at the call.
 */
#include "template5_app/components/setting/t5_sub_page.h"

#include "component/icon_button.h"
#include "kit/app_bar.h"
#include "kit/page_scaffold.h"
#include "template5_app/components/t5_app_bar.h"
#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

#include <QPainter>

namespace t5_sub_page {

void frame(kit::PageScaffold* page, const QString& title, QWidget* leading)
{
    page->setAppBar(new T5AppBar(title, leading));
    page->setBackground(T5ThemeManager::instance().primaryColor());
    // The page's states and those of its parts (the mail box's failed list) lie on that ground.
    page->setStateText(t5Styles().pageState);
    // The search covers descendants at any depth but not `page` itself, hence the separate call
    // above. Scaffolds added later are not reached, so the page's parts must exist first.
    for (kit::PageScaffold* part : page->findChildren<kit::PageScaffold*>())
        part->setStateText(t5Styles().pageState);
}

QWidget* backArrow(std::function<void()> onTap)
{
    const kit::AppBarStyle look = T5AppBar::look();
    // The button is a square as high as the bar, giving a larger area to tap than the arrow drawn
    // in it. Size and colour are captured by value because `look` ends with this function.
    auto* arrow = new IconButton(
        QSize(look.height, look.height),
        [size = look.backSize, colour = look.back](QPainter& p, const QRectF& box, bool) {
            kit::drawArrow(p, box, size, false, colour);
        },
        std::move(onTap));
    arrow->setAccessibleName(QStringLiteral("back"));
    return arrow;
}

}  // namespace t5_sub_page
