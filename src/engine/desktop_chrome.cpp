#include "engine/desktop_chrome.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace engine {

namespace {

bool allowsPortrait(const Orientations& allowed)
{
    return allowed.contains(DeviceOrientation::portraitUp) || allowed.contains(DeviceOrientation::portraitDown);
}

bool allowsLandscape(const Orientations& allowed)
{
    return allowed.contains(DeviceOrientation::landscapeLeft) || allowed.contains(DeviceOrientation::landscapeRight);
}

// `frame` moved (not resized) so that it lies inside `area` where it fits; one larger than the
// area keeps to its top-left corner.
QRect keptInside(QRect frame, const QRect& area)
{
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}

}  // namespace

void DesktopChrome::setPreferredOrientations(const Orientations& orientations)
{
    orientations_ = orientations;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::Window && window->isVisible())
            fitWindow(window, orientations_);
    }
}

bool DesktopChrome::fitWindow(QWidget* window, const Orientations& allowed)
{
    // Nothing allowed in particular: the system's choice, which on a desktop is the window as it is.
    if (allowed.isEmpty() || (window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        return false;
    const QSize size = window->size();
    const bool portrait = size.height() > size.width();
    const bool landscape = size.width() > size.height();
    if ((!portrait || allowsPortrait(allowed)) && (!landscape || allowsLandscape(allowed)))
        return false;

    // The frame the window system draws around it keeps its thickness when the window turns.
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins decoration(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                              frame.bottom() - inner.bottom());
    const QSize turned = size.transposed();
    QRect turnedFrame(frame.topLeft(), turned.grownBy(decoration));
    if (const QScreen* screen = window->screen())
        turnedFrame = keptInside(turnedFrame, screen->availableGeometry());
    window->resize(turned);
    window->move(turnedFrame.topLeft());
    return true;
}

}  // namespace engine
