/*
 * Builds the service objects of one app and hands them to the registry one by one, stopping at the
 * first that is refused. The folders and the secure store are settled first, because the
 * directories, the preferences and SQLite all depend on the final paths. The caller gets back a
 * borrowed pointer to the deep links, with which it can start listening.
 */
#include "platform/linux/register_services.h"

#include "platform/linux/app_identity.h"
#include "platform/linux/basic_services.h"
#include "platform/linux/inheriting_secure_store.h"
#include "platform/linux/secure_store_loader.h"
#include "platform/linux/sqlite_loader.h"
#include "platform/linux/url_launcher.h"
#include "platform/linux/web_view_loader.h"
#include "platform/registry.h"

#include <QDir>

namespace platform::desktop {

namespace {

// The app's own folders and Secret Service entries; the shipped app takes over what all apps
// once kept in one place (app_identity.h).
struct Places {
    DesktopAppDirectories::Roots folders;
    std::unique_ptr<SecureStore> secureStore;
};

Places placesOf(const AppIdentity& app)
{
    Places places{app.folders(), std::make_unique<ModuleSecureStore>(app.secureStoreService())};
    if (app.isShippedApp()) {
        const DesktopAppDirectories::Roots shared = sharedFolders();
        // The folder returned replaces the app's own from here on, so this has to run before any
        // service is given a path.
        places.folders.data = takeOverFolder(shared.data, places.folders.data);
        places.folders.cache = takeOverFolder(shared.cache, places.folders.cache);
        // The store built above becomes the own one and the new one the shared. Swapped, entries
        // would move the wrong way.
        places.secureStore = std::make_unique<InheritingSecureStore>(
            std::move(places.secureStore), std::make_unique<ModuleSecureStore>(QLatin1String(sharedSecureStoreService)));
    }
    return places;
}

}  // namespace

Registered registerServices(const AppIdentity& app, std::optional<QUrl> initialLink)
{
    auto& r = services();
    Registered result;
    Places places = placesOf(app);
    auto dirs = std::make_unique<DesktopAppDirectories>(places.folders);
    // Read now, because dirs is moved into the registry before the preferences and SQLite need the
    // path.
    const QString dataDir = dirs->applicationSupportDirectory();
    auto links = std::make_unique<DesktopDeepLinks>(std::move(initialLink));
    DesktopDeepLinks* linksPtr = links.get();

    bool ok = r.registerDeviceInfo(std::make_unique<DesktopDeviceInfo>());
    // The && skips the call and the making of its argument once ok is false, so nothing is
    // registered after a refusal.
    ok = ok && r.registerSecureStore(std::move(places.secureStore));
    ok = ok && r.registerPackageInfo(std::make_unique<DesktopPackageInfo>());
    ok = ok && r.registerAppDirectories(std::move(dirs));
    ok = ok && r.registerShareSheet(std::make_unique<DesktopShareSheet>());
    ok = ok && r.registerPreferences(std::make_unique<DesktopPreferences>(QDir(dataDir).filePath(QStringLiteral("preferences.json"))));
    ok = ok && r.registerSqlite(std::make_unique<ModuleSqlite>(dataDir));
    ok = ok && r.registerDeepLinks(std::move(links));
    ok = ok && r.registerUrlLauncher(std::make_unique<DesktopUrlLauncher>());
    ok = ok && r.registerWebView(std::make_unique<ModuleWebViewFactory>());
    result.ok = ok && r.isComplete();
    // The raw pointer is valid only if the registry took the object. If registerSqlite refuses,
    // for example, links still owns it and destroys it on return, so the caller gets null.
    result.deepLinks = result.ok ? linksPtr : nullptr;
    return result;
}

}  // namespace platform::desktop
