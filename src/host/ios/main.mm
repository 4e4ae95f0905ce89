// The iOS host's main routine. Qt for iOS runs UIApplicationMain itself and calls this once the
// application has finished launching (AppDelegate has registered the services by then). It loads
// the application library from the bundle's Frameworks folder, hands it the system chrome of iOS
// and runs its main routine.
#include "ios_system_chrome.h"
#include "platform/registry.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>

using AppMain = int (*)(int, char**);
using SetSystemChrome = void (*)(engine::SystemChrome*);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pellorin"));
    if (!platform::services().isComplete()) {
        qCritical() << "the device services were not registered at launch";
        return 0;
    }
    QLibrary app(QDir(QCoreApplication::applicationDirPath())
                     .filePath(QStringLiteral("Frameworks/App.framework/App")));
    auto entry = reinterpret_cast<AppMain>(app.resolve("pellorin_app_main"));
    if (!entry) {
        qCritical().noquote() << "cannot load the application library:" << app.errorString();
        return 0;
    }
    // App takes the chrome over.
    if (auto setChrome = reinterpret_cast<SetSystemChrome>(app.resolve("pellorin_set_system_chrome")))
        setChrome(new host::ios::IosSystemChrome);
    entry(argc, argv);
    return 0;
}
