#include "platform/linux/sqlite_loader.h"

namespace platform::desktop {

ModuleSqlite::ModuleSqlite(QString directory, QStringList candidates)
    : directory_(std::move(directory)), library_(std::move(candidates))
{
}

ModuleSqlite::~ModuleSqlite() = default;

QStringList ModuleSqlite::defaultCandidates()
{
    return ModuleLoader::candidatesFor(QStringLiteral(PELLORIN_SQLITE_LIBRARY_NAME),
                                       QStringLiteral(PELLORIN_SQLITE_LIBRARY_FILE));
}

SqliteService* ModuleSqlite::service()
{
    if (!service_)
        service_ = library_.make<SqliteEntry>(sqliteEntryName, directory_);
    return service_.get();
}

bool ModuleSqlite::open(const QString& fileName, const QString& connectionName)
{
    SqliteService* real = service();
    return real && real->open(fileName, connectionName);
}

void ModuleSqlite::close(const QString& connectionName)
{
    // Nothing can be open without the library, so a close never loads it.
    if (service_)
        service_->close(connectionName);
}

}  // namespace platform::desktop
