#pragma once
// Pictures of screens kept for a person to look at: the "screens" folder beside the test
// program, and a grab of the window at each size once what it shows has settled.

#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/game_grid.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QRect>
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

// Waits until no network picture in `window` is on its way any more (each has come or failed);
// false when some still are after `timeoutMs`.
inline bool waitForPictures(QWidget* window, int timeoutMs = 5000)
{
    return QTest::qWaitFor([window] {
        for (auto* image : window->findChildren<engine::NetworkImage*>())
            if (image->state() == engine::NetworkImage::State::Loading)
                return false;
        return true;
    }, timeoutMs);
}

// Whether what `window` shows has come to rest: no picture on its way (pictures are decoded away
// from the GUI thread, and a picture counts as on its way until then) and no move under way (a
// fold, a slide, a card turning; an endless turn such as a waiting ring or a bouncing logo never
// ends, so it does not count).
inline bool atRest(QWidget* window)
{
    for (auto* image : window->findChildren<engine::NetworkImage*>())
        if (image->state() == engine::NetworkImage::State::Loading)
            return false;
    for (auto* move : window->findChildren<QAbstractAnimation*>())
        if (move->state() == QAbstractAnimation::Running && move->loopCount() >= 0)
            return false;
    return true;
}

// Where every widget `window` shows stands, in the window.
inline QList<QRect> placesIn(QWidget* window)
{
    QList<QRect> places;
    for (auto* widget : window->findChildren<QWidget*>())
        if (widget->isVisible())
            places.append(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
    return places;
}

// Waits until what `window` shows has come to rest (atRest) and its widgets keep their places
// while the events waiting in the queue are handled, round after round: a frame fits itself to
// its content one turn after the content asks, and its scroll follows a turn later, so a single
// quiet round proves nothing; a few in a row do. False (with a warning) when it has not come to
// rest within `timeoutMs`.
inline bool settle(QWidget* window, int timeoutMs = 5000)
{
    constexpr int quietRounds = 4;
    const bool settled = QTest::qWaitFor([window] {
        if (!atRest(window))
            return false;
        QList<QRect> before = placesIn(window);
        for (int round = 0; round < quietRounds; ++round) {
            QCoreApplication::sendPostedEvents();
            QList<QRect> now = placesIn(window);
            if (now != before)
                return false;
        }
        return atRest(window);
    }, timeoutMs);
    if (!settled)
        qWarning("the window did not come to rest in time: the picture may show it moving");
    return settled;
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
