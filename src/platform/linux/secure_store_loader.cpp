/*
 * Passes each call on to the store that real_ supplies, and answers with a failure carrying the
 * load error when there is none. Nothing is loaded by constructing the object, so a missing
 * library shows only in the result of a call.
 */
#include "platform/linux/secure_store_loader.h"

namespace platform::desktop {

namespace {
QString unavailable(const QString& loadError)
{
    return QStringLiteral("no secure store is available: its library cannot be loaded (%1)").arg(loadError);
}
}  // namespace

ModuleSecureStore::ModuleSecureStore(QString serviceName, QStringList candidates)
    : ModuleFront(secureStoreEntryName, std::move(serviceName), std::move(candidates))
{
}

ModuleSecureStore::~ModuleSecureStore() = default;

QStringList ModuleSecureStore::defaultCandidates()
{
    return ModuleLoader::candidatesFor(QStringLiteral(PELLORIN_SECURE_STORE_LIBRARY_NAME),
                                       QStringLiteral(PELLORIN_SECURE_STORE_LIBRARY_FILE));
}

QCoro::Task<SecureReadResult> ModuleSecureStore::read(QString key)
{
    if (SecureStore* real = real_.get())
        co_return co_await real->read(std::move(key));
    // Failed and not NotFound matters to InheritingSecureStore: NotFound from its shared store
    // would settle the key and end the search for a value that may still be there.
    co_return SecureReadResult{SecureReadResult::Status::Failed, {}, unavailable(real_.loadError())};
}

QCoro::Task<SecureWriteResult> ModuleSecureStore::write(QString key, QString value)
{
    if (SecureStore* real = real_.get())
        co_return co_await real->write(std::move(key), std::move(value));
    co_return SecureWriteResult{false, unavailable(real_.loadError())};
}

QCoro::Task<SecureWriteResult> ModuleSecureStore::remove(QString key)
{
    if (SecureStore* real = real_.get())
        co_return co_await real->remove(std::move(key));
    // Not ok, since the entry may still be stored; InheritingSecureStore then leaves the key
    // unsettled.
    co_return SecureWriteResult{false, unavailable(real_.loadError())};
}

}  // namespace platform::desktop
