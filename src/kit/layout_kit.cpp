/*
 * Hands registration, lookup and reset to layout_seam, so a layout's kit and its seam are one
 * object, and holds the defaults a layout may override.
 */
#include "kit/layout_kit.h"

#include "engine/navigator.h"
#include "util/theme/theme_manager.h"

namespace kit {

void setLayoutKit(AppVersion layout, LayoutKitFactory factory)
{
    // The wrapper converts the factory's unique_ptr<LayoutKit> to the unique_ptr<LayoutSeam> that
    // registerLayout() takes.
    layout_seam::registerLayout(layout, [factory = std::move(factory)]() -> std::unique_ptr<LayoutSeam> {
        return factory();
    });
}

bool hasLayoutKit(AppVersion layout)
{
    return layout_seam::isRegistered(layout);
}

LayoutKit& layoutKit()
{
    // Only kits are registered as a layout's seam (setLayoutKit).
    return static_cast<LayoutKit&>(layout_seam::current());
}

void resetLayoutKitForTesting()
{
    layout_seam::resetForTesting();
}

void closeWaiting(QPointer<engine::Route>& box)
{
    if (box)
        box->close();
    // A route already destroyed has nulled the QPointer, so only a live one is closed.
    box = nullptr;
}

QColor LayoutKit::windowColor() const
{
    return ThemeManager::instance().backgroundColor();
}

QList<QFont> LayoutKit::firstPageFonts() const
{
    QFont body = styles().body.font();
    QFont bold = body;
    body.setWeight(QFont::Normal);
    bold.setWeight(QFont::Bold);
    return {body, bold};
}

}  // namespace kit
