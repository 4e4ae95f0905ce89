// One of the two units that reach into Qt's private headers (whether a window composes is kept
// in its widget's private part, and nothing public turns it off); the build gives their folders
// to this file alone, and only with the Qt version it was written for
// (PELLORIN_WINDOW_COMPOSITION_PRIVATE). Even then the private fields are written only while the
// program runs on that version too: another may lay them out otherwise, and the window then keeps
// Qt's own composition.
#include "platform/linux/window_composition.h"

#include <QWidget>
#include <QtGlobal>

#if defined(PELLORIN_WINDOW_COMPOSITION_PRIVATE)
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/private/qbackingstorerhisupport_p.h>
#include <QtWidgets/private/qwidget_p.h>
#endif

namespace platform::desktop {

bool privateFieldsFit(std::string_view builtWith, std::string_view runningOn)
{
    constexpr std::string_view writtenFor = PELLORIN_WINDOW_COMPOSITION_QT;
    return builtWith == writtenFor && runningOn == writtenFor;
}

namespace {

// Whether this process writes Qt's private widget data; when it does not, the log says why, once.
bool writesPrivateFields()
{
    static const bool writes = [] {
#if defined(PELLORIN_WINDOW_COMPOSITION_PRIVATE)
        constexpr bool built = true;
#else
        constexpr bool built = false;
#endif
        if (built && privateFieldsFit(QT_VERSION_STR, qVersion()))
            return true;
        qWarning("windows keep Qt's OpenGL composition after a game: built with Qt %s%s, running on "
                 "Qt %s, and the plain flushing is given back only with Qt %s for both",
                 QT_VERSION_STR, built ? "" : " (without Qt's private headers)", qVersion(),
                 PELLORIN_WINDOW_COMPOSITION_QT);
        return false;
    }();
    return writes;
}

}  // namespace

}  // namespace platform::desktop

#if defined(PELLORIN_WINDOW_COMPOSITION_PRIVATE)

namespace platform::desktop {

bool compositionIsDropped() { return writesPrivateFields(); }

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
        || QGuiApplication::platformName() != QLatin1String("xcb") || !writesPrivateFields())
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

void dropUnusedComposition(QWidget* window)
{
    // Nothing is given back in this build; the log says once why.
    if (window && window->isWindow())
        writesPrivateFields();
}

}  // namespace platform::desktop

#endif
