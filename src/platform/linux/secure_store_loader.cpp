#include "platform/linux/secure_store_loader.h"


namespace platform::desktop {

namespace {
QString unavailable(const ModuleLoader& library)
{
    return QStringLiteral("no secure store is available: its library cannot be loaded (%1)").arg(library.error());
}
}  // namespace

ModuleSecureStore::ModuleSecureStore(QString serviceName, QStringList candidates)
    : service_(std::move(serviceName)), library_(std::move(candidates))
{
}

ModuleSecureStore::~ModuleSecureStore() = default;

QStringList ModuleSecureStore::defaultCandidates()
{
    return ModuleLoader::candidatesFor(QStringLiteral(PELLORIN_SECURE_STORE_LIBRARY_NAME),
                                       QStringLiteral(PELLORIN_SECURE_STORE_LIBRARY_FILE));
}

SecureStore* ModuleSecureStore::store()
{
    if (!store_)
        store_ = library_.make<SecureStoreEntry>(secureStoreEntryName, service_);
    return store_.get();
}

QCoro::Task<SecureReadResult> ModuleSecureStore::read(QString key)
{
    if (SecureStore* real = store())
        co_return co_await real->read(std::move(key));
    co_return SecureReadResult{SecureReadResult::Status::Failed, {}, unavailable(library_)};
}

QCoro::Task<SecureWriteResult> ModuleSecureStore::write(QString key, QString value)
{
    if (SecureStore* real = store())
        co_return co_await real->write(std::move(key), std::move(value));
    co_return SecureWriteResult{false, unavailable(library_)};
}

QCoro::Task<SecureWriteResult> ModuleSecureStore::remove(QString key)
{
    if (SecureStore* real = store())
        co_return co_await real->remove(std::move(key));
    co_return SecureWriteResult{false, unavailable(library_)};
}

}  // namespace platform::desktop
