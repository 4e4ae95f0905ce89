// Pellorin: the host program. It creates the Qt application (the UI engine) and, before anything
// else is loaded, shows and paints the launch frame, as a phone shows its launch screen; then it
// loads the desktop's device services (registered in their fixed order) and App, and runs App's
// main routine, which puts its root into the frame. Meanwhile a thread of its own reads the font
// configuration (font_warm_up.h). A second launch of the same app (layout and site) hands its
// link to the client already running, or asks it to the front, says so and ends, without a window.
// The app (app_identity.h) also names where the services keep its secrets, choices and pictures.
#include "platform/launch_frame.h"
#include "platform/linux/app_identity.h"
#include "platform/linux/deep_link_client.h"
#include "platform/linux/desktop_services_module.h"
#include "platform/module_loader.h"
#include "platform/registry.h"
#include "first_paint.h"
#include "font_warm_up.h"
#include "launch_look.h"

#include <QApplication>
#include <QDebug>
#include <chrono>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using AppMain = int (*)(int, char**);

namespace {

// "launch-frame <µs since the epoch>" (start-up benchmark); App reports the later marks.
void reportLaunchFrame()
{
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::printf("launch-frame %lld\n", static_cast<long long>(now.count()));
    std::fflush(stdout);
}

// What a second launch tells the terminal once the running client took its start: without it,
// a start that showed nothing looked like one that failed.
void reportHandedOver(const std::optional<QUrl>& link)
{
    const QByteArray app = "Pellorin (layout " PELLORIN_LAYOUT_NAME ", site " PELLORIN_SITE_ORIGIN ")";
    if (link)
        std::printf("%s already runs: the link was handed to it: %s\n", app.constData(), link->toEncoded().constData());
    else
        std::printf("%s already runs: its window was brought to the front.\n", app.constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // Large blocks (decoded pictures, replies) are mapped on their own and given back when freed.
    // By default the C library raises this threshold to the largest block freed so far, after
    // which such blocks come from the heaps of the threads that decode them, where what they
    // leave free stays resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // No Qt::AA_ShareOpenGLContexts: it would load the OpenGL driver before the launch frame.
    // The web-view loader makes the share context QtWebEngine needs (shared_gl_context.h).
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pellorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.pellorin.app"));

    namespace desktop = platform::desktop;
    const std::optional<QUrl> link = desktop::linkFromArguments(QCoreApplication::arguments());
    // The app this build is: its running client, its secrets and its folders are its own.
    const desktop::AppIdentity identity{QStringLiteral(PELLORIN_LAYOUT_NAME), QStringLiteral(PELLORIN_SITE_ORIGIN)};
    const QString instance = desktop::defaultInstanceName(identity.layout, identity.siteOrigin);
    if (desktop::forwardToRunningClient(instance, link)) {
        reportHandedOver(link);
        return 0;
    }

    // Destroyed last: the thread has long ended by then.
    const host::FontWarmUp fonts;
    platform::LaunchFrame frame(launch_look::configured());
    frame.show();
    // Lets the frame be painted before the libraries are loaded.
    host::waitForFirstPaint(frame, std::chrono::milliseconds(300));
    // With PELLORIN_REPORT_FIRST_FRAME set, the moment the frame was drawn, even when that was
    // after the wait gave up.
    if (qEnvironmentVariableIsSet("PELLORIN_REPORT_FIRST_FRAME"))
        host::whenFirstPainted(frame, reportLaunchFrame);

    platform::ModuleLoader services(QStringLiteral(PELLORIN_DESKTOP_SERVICES_LIBRARY_NAME),
                                    QStringLiteral(PELLORIN_DESKTOP_SERVICES_LIBRARY_FILE));
    services.bindOwnLibrariesFirst();
    const auto start = reinterpret_cast<desktop::StartServices>(services.entry(desktop::startServicesEntryName));
    if (!start || !start(&identity, link ? &*link : nullptr, &instance)) {
        qCritical() << "the device services could not be registered";
        return 1;
    }

    platform::ModuleLoader app(QStringLiteral(PELLORIN_APP_LIBRARY_NAME), QStringLiteral(PELLORIN_APP_LIBRARY_FILE),
                               qEnvironmentVariable("PELLORIN_APP_LIBRARY"));
    app.bindOwnLibrariesFirst();
    const auto entry = reinterpret_cast<AppMain>(app.entry("pellorin_app_main"));
    if (!entry) {
        qCritical().noquote() << "cannot load the application library:" << app.error();
        return 1;
    }
    const int status = entry(argc, argv);
    platform::services().shutdown();
    return status;
}
