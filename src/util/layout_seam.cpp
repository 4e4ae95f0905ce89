/*
 * Keeps the seam factories by layout and hands out the seam of the layout in force. registerLayout
 * fills the map; current() asks chosenLayout() and builds a seam only when there is none or the
 * layout has changed. A layout has to be registered before current() needs it, and the game screen
 * before openGame, or qFatal ends the process.
 */
#include "util/layout_seam.h"

#include <QHash>

namespace layout_seam {

namespace {

struct Registry {
    QHash<int, Factory> factories;
    std::unique_ptr<LayoutSeam> current;
    std::optional<AppVersion> currentLayout;
    std::function<AppVersion()> choice;
    GameScreen gameScreen;
};

Registry& registry()
{
    // Built on the first call, so registrations made while the library loads find it ready in
    // whatever order they run.
    static Registry r;
    return r;
}

}  // namespace

AppVersion chosenLayout()
{
    const Registry& r = registry();
    return r.choice ? r.choice() : constants::configuredLayout();
}

void registerLayout(AppVersion layout, Factory factory)
{
    registry().factories.insert(enumIndex(layout), std::move(factory));
}

bool isRegistered(AppVersion layout)
{
    return registry().factories.contains(enumIndex(layout));
}

LayoutSeam& current()
{
    Registry& r = registry();
    const AppVersion layout = chosenLayout();
    if (!r.current || r.currentLayout != layout) {
        const Factory factory = r.factories.value(enumIndex(layout));
        if (!factory)
            qFatal("no layout kit is registered for the layout of this build");
        // This destroys the former seam, so a reference from an earlier current() must not be kept
        // across a layout change.
        r.current = factory();
        r.currentLayout = layout;
    }
    return *r.current;
}

void resetForTesting()
{
    registry().current.reset();
    registry().currentLayout.reset();
}

void setLayoutChoice(std::function<AppVersion()> choice)
{
    registry().choice = std::move(choice);
}

void setSharedGameScreen(GameScreen open)
{
    registry().gameScreen = std::move(open);
}

}  // namespace layout_seam

void LayoutSeam::openGame(QWidget* context, const Game& game, const ApiResult& result)
{
    const layout_seam::GameScreen& open = layout_seam::registry().gameScreen;
    if (!open)
        qFatal("no game screen is registered");
    open(context, game, result);
}
