#pragma once
// QtWebEngine draws its pages with OpenGL contexts that share with Qt's global share context;
// without one it crashes as soon as it draws a page. The application makes that context itself
// when Qt::AA_ShareOpenGLContexts is set before it is constructed, but then the OpenGL driver
// loads before the launch frame (dozens of libraries and threads, most of the first frame's
// time on a real display), for a view only a game needs. So the host does not set it, and the
// web-view loader makes the context here instead, just before it loads QtWebEngine: the first
// game opened pays for the driver, not every start.

namespace platform::desktop {

// Makes Qt's global share context, as the application makes it for Qt::AA_ShareOpenGLContexts
// (the default surface format; destroyed as the application ends, as it destroys its own),
// unless there is one already. On the GUI thread, with the application made, before QtWebEngine
// is loaded. A window system without OpenGL gets a context that could not be created, as it
// would with the attribute.
void ensureGlobalShareContext();

}  // namespace platform::desktop
