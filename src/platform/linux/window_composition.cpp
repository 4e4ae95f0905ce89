// One of the two units that reach into Qt's private headers (whether a window composes is kept
// in its widget's private part, and nothing public turns it off); the build gives their folders
// to this file alone, and only with the Qt version it was written for
// (PELLORIN_WINDOW_COMPOSITION_PRIVATE): another may lay those fields out otherwise, and the
// window then keeps Qt's own composition.
#include "platform/linux/window_composition.h"

#include <QWidget>

#if defined(PELLORIN_WINDOW_COMPOSITION_PRIVATE)

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/private/qbackingstorerhisupport_p.h>
#include <QtWidgets/private/qwidget_p.h>

namespace platform::desktop {

bool compositionIsDropped() { return true; }

namespace {

// Whether `widget` or a widget inside it (not one in another window) draws into a texture, as Qt
// asks when a widget is put in a window. Qt marks the way down to every such widget, so only
// marked branches are walked.
bool drawsIntoTexture(QWidget* widget)
{
    QWidgetPrivate* d = QWidgetPrivate::get(widget);
    if (d->data.in_destructor)
        return false;
    if (d->renderToTexture || d->rhiConfig().isEnabled())
        return true;
    if (!d->textureChildSeen)
        return false;
    for (QObject* child : widget->children()) {
        auto* inside = qobject_cast<QWidget*>(child);
        if (inside && !inside->isWindow() && drawsIntoTexture(inside))
            return true;
    }
    return false;
}

// Takes back the marks on the way down to widgets that drew into a texture, none of which is left.
// Qt keeps them after such a widget has gone; while the window carries one, a part of it shown
// again (uncovered by another window) is left for the composition to draw and the plain flushing
// never draws it. A widget that draws into a texture later marks its way up again from itself.
void forgetTextureChildren(QWidget* widget)
{
    QWidgetPrivate* d = QWidgetPrivate::get(widget);
    if (!d->textureChildSeen)
        return;
    d->textureChildSeen = 0;
    for (QObject* child : widget->children()) {
        auto* inside = qobject_cast<QWidget*>(child);
        if (inside && !inside->isWindow())
            forgetTextureChildren(inside);
    }
}

}  // namespace

void dropUnusedComposition(QWidget* window)
{
    if (!window || !window->isWindow() || QCoreApplication::closingDown()
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QWidgetPrivate* d = QWidgetPrivate::get(window);
    if (!d->usesRhiFlush || d->data.in_destructor)
        return;
    QPlatformBackingStoreRhiConfig forced;
    QSurface::SurfaceType forcedSurface = QSurface::RasterSurface;
    if (QBackingStoreRhiSupport::checkForceRhi(&forced, &forcedSurface))
        return;
    if (drawsIntoTexture(window))
        return;
    d->usesRhiFlush = false;
    forgetTextureChildren(window);
    // The next flush draws the whole window plainly, over the last composed picture.
    window->update();
}

}  // namespace platform::desktop

#else

namespace platform::desktop {

bool compositionIsDropped() { return false; }

void dropUnusedComposition(QWidget*) {}

}  // namespace platform::desktop

#endif
