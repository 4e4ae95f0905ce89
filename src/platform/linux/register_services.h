#pragma once
// Fills the registry with the desktop implementations, in the fixed order.

#include "platform/linux/deep_links.h"

namespace platform::desktop {

struct Registered {
    bool ok = false;
    DesktopDeepLinks* deepLinks = nullptr;  // owned by the registry
};

// Needs the Qt application (application name set) to exist.
Registered registerServices(std::optional<QUrl> initialLink);

}  // namespace platform::desktop
