#pragma once
// The iOS implementations of the ten device services (Objective-C++, built only for iOS).

#include "platform/services.h"

#include <memory>

namespace platform::ios {

// The URL the app was opened with, as the launch options gave it.
void setLaunchUrl(const QUrl& url);

std::unique_ptr<DeviceInfo> makeDeviceInfo();
std::unique_ptr<SecureStore> makeSecureStore();
std::unique_ptr<PackageInfo> makePackageInfo();
std::unique_ptr<AppDirectories> makeAppDirectories();
std::unique_ptr<ShareSheet> makeShareSheet();
std::unique_ptr<PreferencesStore> makePreferences();
std::unique_ptr<SqliteService> makeSqlite();
std::unique_ptr<DeepLinks> makeDeepLinks();
std::unique_ptr<UrlLauncher> makeUrlLauncher();
std::unique_ptr<WebViewFactory> makeWebViewFactory();

}  // namespace platform::ios
