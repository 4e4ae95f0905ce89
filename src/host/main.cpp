// Pellorin: the host program. It creates the Qt application (the UI engine), registers the ten
// device services in their fixed order, loads App and runs its main routine. A second launch
// hands its link to the client already running and ends.
#include "platform/linux/register_services.h"
#include "platform/registry.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

using AppMain = int (*)(int, char**);

namespace {

// PELLORIN_APP_LIBRARY (tests, packaging) first, then the library next to the executable, then
// the one in the build tree.
QStringList appLibraryCandidates()
{
    QStringList candidates;
    const QString overridePath = qEnvironmentVariable("PELLORIN_APP_LIBRARY");
    if (!overridePath.isEmpty())
        candidates << overridePath;
    candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(PELLORIN_APP_LIBRARY_FILE));
    candidates << QStringLiteral(PELLORIN_APP_LIBRARY_NAME);
    return candidates;
}

void bringToFront()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isVisible() && w->isWindow()) {
            w->showNormal();
            w->raise();
            w->activateWindow();
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // QtWebEngine comes in with the first web view, long after the application exists; it can
    // only share its GL contexts with ours if this is set before the application is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pellorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.pellorin.app"));

    using platform::desktop::DesktopDeepLinks;
    const std::optional<QUrl> link = DesktopDeepLinks::linkFromArguments(QCoreApplication::arguments());
    const QString instance = DesktopDeepLinks::defaultServerName();
    if (DesktopDeepLinks::forwardToRunningClient(instance, link))
        return 0;

    const platform::desktop::Registered registered = platform::desktop::registerServices(link);
    if (!registered.ok) {
        qCritical() << "the device services could not be registered";
        return 1;
    }
    if (!registered.deepLinks->listen(instance))
        qWarning() << "links from later launches will not reach this client";
    QObject::connect(registered.deepLinks, &DesktopDeepLinks::activationRequested, &application, &bringToFront);

    AppMain entry = nullptr;
    QLibrary app;
    QStringList errors;
    for (const QString& candidate : appLibraryCandidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        app.setFileName(candidate);
        entry = reinterpret_cast<AppMain>(app.resolve("pellorin_app_main"));
        if (entry)
            break;
        errors << app.errorString();
    }
    if (!entry) {
        qCritical().noquote() << "cannot load the application library:" << errors.join(QStringLiteral("; "));
        return 1;
    }
    const int status = entry(argc, argv);
    platform::services().shutdown();
    return status;
}
