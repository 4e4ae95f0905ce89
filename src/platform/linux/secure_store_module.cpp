// The entry of the secure-store library (see secure_store_loader.h).
#include "platform/linux/secure_store.h"
#include "platform/linux/secure_store_loader.h"

// Makes a store for the given service name, or returns null for a null pointer; a signature that
// drifts from SecureStoreEntry stops the build.
extern "C" Q_DECL_EXPORT platform::SecureStore* pellorin_create_secure_store(const QString* serviceName)
{
    static_assert(std::is_same_v<decltype(&pellorin_create_secure_store), platform::desktop::SecureStoreEntry>);
    if (!serviceName)
        return nullptr;
    return new platform::desktop::DesktopSecureStore(*serviceName);
}
