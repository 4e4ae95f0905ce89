#pragma once
// The secure store the desktop host registers. The real one (secure_store.h) talks to the Secret
// Service through qtkeychain, which brings D-Bus and its libraries; the first frame needs none of
// that, so it lives in a library of its own that is loaded by the first read, write or removal.
// When that library cannot be loaded, every call fails as a store that is not there fails: a read
// is never reported as "nothing stored".

#include "platform/module_loader.h"
#include "platform/services.h"

namespace platform::desktop {

// The entry the secure-store library exports: a new store for the service name, or null.
inline constexpr char secureStoreEntryName[] = "pellorin_create_secure_store";
using SecureStoreEntry = SecureStore* (*)(const QString* serviceName);

class ModuleSecureStore : public ModuleFront<SecureStore, SecureStoreEntry, QString> {
public:
    // Tried in order; the first that loads and exports the entry is used.
    explicit ModuleSecureStore(QString serviceName, QStringList candidates = defaultCandidates());
    ~ModuleSecureStore() override;

    // The library in the build tree, then the one next to the executable.
    static QStringList defaultCandidates();

    QCoro::Task<SecureReadResult> read(QString key) override;
    QCoro::Task<SecureWriteResult> write(QString key, QString value) override;
    QCoro::Task<SecureWriteResult> remove(QString key) override;
};

}  // namespace platform::desktop
