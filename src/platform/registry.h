#pragma once
// The one registry of device services. The host registers the ten services in the order of
// ServiceId; a second registration of a service, or one out of order, is refused.

#include "platform/services.h"

#include <QList>
#include <memory>

namespace platform {

enum class ServiceId {
    DeviceInfo = 1,
    SecureStore,
    PackageInfo,
    AppDirectories,
    ShareSheet,
    PreferencesStore,
    Sqlite,
    DeepLinks,
    UrlLauncher,
    WebView,
};
constexpr int kServiceCount = 10;
QString serviceName(ServiceId id);

class ServiceRegistry {
public:
    static ServiceRegistry& instance();

    // Each returns false (and keeps nothing) for a second registration or one out of order.
    bool registerDeviceInfo(std::unique_ptr<DeviceInfo> s);
    bool registerSecureStore(std::unique_ptr<SecureStore> s);
    bool registerPackageInfo(std::unique_ptr<PackageInfo> s);
    bool registerAppDirectories(std::unique_ptr<AppDirectories> s);
    bool registerShareSheet(std::unique_ptr<ShareSheet> s);
    bool registerPreferences(std::unique_ptr<PreferencesStore> s);
    bool registerSqlite(std::unique_ptr<SqliteService> s);
    bool registerDeepLinks(std::unique_ptr<DeepLinks> s);
    bool registerUrlLauncher(std::unique_ptr<UrlLauncher> s);
    bool registerWebView(std::unique_ptr<WebViewFactory> s);

    QList<ServiceId> registrationOrder() const { return order_; }
    bool isComplete() const { return order_.size() == kServiceCount; }

    // Accessors abort with a clear message when the service was never registered.
    DeviceInfo& deviceInfo() const;
    SecureStore& secureStore() const;
    PackageInfo& packageInfo() const;
    AppDirectories& appDirectories() const;
    ShareSheet& shareSheet() const;
    PreferencesStore& preferences() const;
    SqliteService& sqlite() const;
    DeepLinks& deepLinks() const;
    UrlLauncher& urlLauncher() const;
    WebViewFactory& webView() const;

    // Tests only: forget every service so that a test can register its own set.
    void resetForTesting();
    // The host, once the application has returned and before the Qt application goes: destroys
    // the services in the reverse of their order.
    void shutdown() { resetForTesting(); }

private:
    ServiceRegistry() = default;
    bool accept(ServiceId id, bool present);

    QList<ServiceId> order_;
    std::unique_ptr<DeviceInfo> deviceInfo_;
    std::unique_ptr<SecureStore> secureStore_;
    std::unique_ptr<PackageInfo> packageInfo_;
    std::unique_ptr<AppDirectories> appDirectories_;
    std::unique_ptr<ShareSheet> shareSheet_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<SqliteService> sqlite_;
    std::unique_ptr<DeepLinks> deepLinks_;
    std::unique_ptr<UrlLauncher> urlLauncher_;
    std::unique_ptr<WebViewFactory> webView_;
};

// Shorthand used throughout App.
inline ServiceRegistry& services() { return ServiceRegistry::instance(); }

}  // namespace platform
