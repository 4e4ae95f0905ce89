#pragma once
// Fills the registry with the desktop implementations, in the fixed order.

#include "platform/linux/app_identity.h"
#include "platform/linux/deep_links.h"

namespace platform::desktop {

struct Registered {
    bool ok = false;
    DesktopDeepLinks* deepLinks = nullptr;  // owned by the registry
};

// The services of the app `app`, with its own folders and secure-store entries. Needs the Qt
// application to exist.
Registered registerServices(const AppIdentity& app, std::optional<QUrl> initialLink);

}  // namespace platform::desktop
