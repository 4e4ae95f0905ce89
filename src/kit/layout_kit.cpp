#include "kit/layout_kit.h"

#include "engine/navigator.h"
#include "services/auth_manager.h"
#include "util/theme/theme_manager.h"

#include <QHash>

namespace kit {

namespace {

struct Registry {
    QHash<int, LayoutKitFactory> factories;
    std::unique_ptr<LayoutKit> current;
    std::optional<AppVersion> currentLayout;
};

Registry& registry()
{
    static Registry r;
    return r;
}

}  // namespace

void setLayoutKit(AppVersion layout, LayoutKitFactory factory)
{
    registry().factories.insert(enumIndex(layout), std::move(factory));
}

bool hasLayoutKit(AppVersion layout)
{
    return registry().factories.contains(enumIndex(layout));
}

LayoutKit& layoutKit()
{
    Registry& r = registry();
    const AppVersion layout = AuthManager::instance().app().appVersion;
    if (!r.current || r.currentLayout != layout) {
        const LayoutKitFactory factory = r.factories.value(enumIndex(layout));
        if (!factory)
            qFatal("no layout kit is registered for the layout of this build");
        r.current = factory();
        r.currentLayout = layout;
    }
    return *r.current;
}

void resetLayoutKitForTesting()
{
    registry().current.reset();
    registry().currentLayout.reset();
}

void closeWaiting(QPointer<engine::Route>& box)
{
    if (box)
        box->close();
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
