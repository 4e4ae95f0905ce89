// One of the two units that reach into Qt's private headers (the global share context has no
// public setter); the build gives their folders to this file alone.
#include "platform/linux/shared_gl_context.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QtGui/private/qopenglcontext_p.h>

namespace platform::desktop {

namespace {

// Runs as the application ends, after QtWebEngine's own clean-up (added later, so run earlier),
// while the window system is still there, as the application's own context is destroyed.
void destroyGlobalShareContext()
{
    QOpenGLContext* context = qt_gl_global_share_context();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

}  // namespace

void ensureGlobalShareContext()
{
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(destroyGlobalShareContext);
}

}  // namespace platform::desktop
