/*
 * Holds one implementation per device service and hands out references to them. Two macros stamp
 * out the register and access methods: registering goes through accept(), which enforces the order
 * of ServiceId, while access ends the program through qFatal when the member is empty. The list of
 * accepted ids decides which service may come next, so it must stay in step with the members.
 */
#include "platform/registry.h"

#include <QDebug>

namespace platform {

QString serviceName(ServiceId id)
{
    // Without a default label, a compiler can warn when a new ServiceId has no case here.
    switch (id) {
    case ServiceId::DeviceInfo: return QStringLiteral("device information");
    case ServiceId::SecureStore: return QStringLiteral("secure key store");
    case ServiceId::PackageInfo: return QStringLiteral("package information");
    case ServiceId::AppDirectories: return QStringLiteral("app directories");
    case ServiceId::ShareSheet: return QStringLiteral("share sheet");
    case ServiceId::PreferencesStore: return QStringLiteral("preferences store");
    case ServiceId::Sqlite: return QStringLiteral("SQLite");
    case ServiceId::DeepLinks: return QStringLiteral("deep links");
    case ServiceId::UrlLauncher: return QStringLiteral("URL opening");
    case ServiceId::WebView: return QStringLiteral("web view");
    }
    return QStringLiteral("unknown");
}

ServiceRegistry& ServiceRegistry::instance()
{
    // Made at the first call; C++ guarantees a single initialization even when several threads
    // arrive at once.
    static ServiceRegistry registry;
    return registry;
}

bool ServiceRegistry::accept(ServiceId id, bool present)
{
    // Tested before the order so that a repeated id gets its own message; it would fail the order
    // test as well.
    if (present || order_.contains(id)) {
        qWarning().noquote() << "refused a second registration of the" << serviceName(id) << "service";
        return false;
    }
    // Ids count from 1, so the next one is the number accepted plus one: after DeviceInfo and
    // SecureStore it is 3, PackageInfo, and ShareSheet (5) is refused.
    const int expected = order_.size() + 1;
    if (static_cast<int>(id) != expected) {
        qWarning().noquote() << "refused the" << serviceName(id) << "service: registered out of order";
        return false;
    }
    order_.append(id);
    return true;
}

// The null test must come before accept(), which records the id: a null service let through would
// use up its place in the order with nothing stored. A refused service is destroyed with the
// parameter `s`, since the caller has already given it up.
#define PLATFORM_REGISTER(Method, Type, Id, member)                  \
    bool ServiceRegistry::Method(std::unique_ptr<Type> s)            \
    {                                                                \
        if (!s || !accept(ServiceId::Id, member != nullptr))         \
            return false;                                            \
        member = std::move(s);                                       \
        return true;                                                 \
    }

PLATFORM_REGISTER(registerDeviceInfo, DeviceInfo, DeviceInfo, deviceInfo_)
PLATFORM_REGISTER(registerSecureStore, SecureStore, SecureStore, secureStore_)
PLATFORM_REGISTER(registerPackageInfo, PackageInfo, PackageInfo, packageInfo_)
PLATFORM_REGISTER(registerAppDirectories, AppDirectories, AppDirectories, appDirectories_)
PLATFORM_REGISTER(registerShareSheet, ShareSheet, ShareSheet, shareSheet_)
PLATFORM_REGISTER(registerPreferences, PreferencesStore, PreferencesStore, preferences_)
PLATFORM_REGISTER(registerSqlite, SqliteService, Sqlite, sqlite_)
PLATFORM_REGISTER(registerDeepLinks, DeepLinks, DeepLinks, deepLinks_)
PLATFORM_REGISTER(registerUrlLauncher, UrlLauncher, UrlLauncher, urlLauncher_)
PLATFORM_REGISTER(registerWebView, WebViewFactory, WebView, webView_)
#undef PLATFORM_REGISTER

#define PLATFORM_GET(Method, Type, Id, member)                                              \
    Type& ServiceRegistry::Method() const                                                   \
    {                                                                                       \
        if (!member)                                                                        \
            qFatal("the %s service was never registered", qPrintable(serviceName(ServiceId::Id))); \
        return *member;                                                                     \
    }

PLATFORM_GET(deviceInfo, DeviceInfo, DeviceInfo, deviceInfo_)
PLATFORM_GET(secureStore, SecureStore, SecureStore, secureStore_)
PLATFORM_GET(packageInfo, PackageInfo, PackageInfo, packageInfo_)
PLATFORM_GET(appDirectories, AppDirectories, AppDirectories, appDirectories_)
PLATFORM_GET(shareSheet, ShareSheet, ShareSheet, shareSheet_)
PLATFORM_GET(preferences, PreferencesStore, PreferencesStore, preferences_)
PLATFORM_GET(sqlite, SqliteService, Sqlite, sqlite_)
PLATFORM_GET(deepLinks, DeepLinks, DeepLinks, deepLinks_)
PLATFORM_GET(urlLauncher, UrlLauncher, UrlLauncher, urlLauncher_)
PLATFORM_GET(webView, WebViewFactory, WebView, webView_)
#undef PLATFORM_GET

void ServiceRegistry::resetForTesting()
{
    // Emptying the list makes DeviceInfo the next id expected again. The resets then run from the
    // last service to the first, so the earlier ones still exist while a later one is destroyed.
    order_.clear();
    webView_.reset();
    urlLauncher_.reset();
    deepLinks_.reset();
    sqlite_.reset();
    preferences_.reset();
    shareSheet_.reset();
    appDirectories_.reset();
    packageInfo_.reset();
    secureStore_.reset();
    deviceInfo_.reset();
}

}  // namespace platform
