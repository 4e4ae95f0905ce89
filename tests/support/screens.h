#pragma once
// Pictures of screens kept for a person to look at: the "screens" folder beside the test
// program, and a grab of the window at each size once what it shows has settled.

#include "engine/navigator.h"
#include "engine/network_image.h"
#include "kit/game_grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QSize>
#include <QTest>
#include <functional>

namespace test_support {

// Whether every picture on the way has come: network pictures and the tiles of the grids.
inline bool picturesSettled(engine::Navigator* nav)
{
    for (auto* image : nav->findChildren<engine::NetworkImage*>())
        if (image->isVisible() && image->state() == engine::NetworkImage::State::Loading)
            return false;
    for (auto* grid : nav->findChildren<kit::GameGrid*>())
        if (grid->isVisible() && grid->images().loadsInFlight() > 0)
            return false;
    return true;
}

// "screens" beside the test program, made when missing.
inline QDir screensFolder()
{
    QDir screens(QCoreApplication::applicationDirPath());
    screens.mkpath(QStringLiteral("screens"));
    screens.cd(QStringLiteral("screens"));
    return screens;
}

// Grabs the window as it is now as "<name>_<w>x<h>.png" in the screens folder; false when the
// picture could not be saved.
inline bool grabScreen(QWidget* window, const QString& name)
{
    QCoreApplication::processEvents();
    return window->grab().save(
        screensFolder().filePath(QStringLiteral("%1_%2x%3.png").arg(name).arg(window->width()).arg(window->height())));
}

// Grabs the window at each size as "<name>_<w>x<h>.png", once what it shows has settled
// (`before` runs first at each size), and goes back to the first size. The path of a picture
// that could not be saved, or "" when all were.
inline QString grabAtSizes(engine::Navigator* nav, const QDir& folder, const QString& name, const QList<QSize>& sizes,
                           const std::function<void()>& before = {})
{
    QString failed;
    for (QSize size : sizes) {
        nav->resize(size);
        if (before)
            before();
        // A first frame asks for the pictures on screen; grab once they have come.
        nav->grab();
        QTest::qWaitFor([nav] { return picturesSettled(nav); }, 8000);
        QCoreApplication::processEvents();
        const QString file = folder.filePath(QStringLiteral("%1_%2x%3.png").arg(name).arg(size.width()).arg(size.height()));
        if (!nav->grab().save(file))
            failed = file;
    }
    if (!sizes.isEmpty())
        nav->resize(sizes.first());
    return failed;
}

}  // namespace test_support
