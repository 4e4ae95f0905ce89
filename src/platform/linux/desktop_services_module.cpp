// The entry of the desktop services library (see desktop_services_module.h).
#include "platform/linux/desktop_services_module.h"

#include "platform/linux/register_services.h"

#include <QApplication>
#include <QDebug>
#include <QWidget>

extern "C" Q_DECL_EXPORT bool pellorin_start_desktop_services(const platform::desktop::AppIdentity* app,
                                                               const QUrl* initialLink, const QString* instanceName)
{
    using namespace platform::desktop;
    // A function found by its name brings no type with it, so this ties the entry to
    // StartServices: changing one signature without the other stops the build.
    static_assert(std::is_same_v<decltype(&pellorin_start_desktop_services), StartServices>);
    if (!app)
        return false;
    const Registered registered = registerServices(*app, initialLink ? std::optional<QUrl>(*initialLink) : std::nullopt);
    if (!registered.ok)
        return false;
    // Not fatal: the services stay registered and the entry still returns true. A null
    // instanceName ends in the same warning as a failed listen. deepLinks can be used here because
    // it is null only when ok is false.
    if (!instanceName || !registered.deepLinks->listen(*instanceName))
        qWarning() << "links from later launches will not reach this client";
    QObject::connect(registered.deepLinks, &DesktopDeepLinks::activationRequested, qApp, [] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (w->isVisible() && w->isWindow())
                bringToFront(w);
        }
    });
    return true;
}
