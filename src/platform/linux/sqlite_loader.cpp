/*
 * Forwards database calls to a service that lives in a separately loaded library: open may bring
 * that library in, while close only reaches a service already made.
 */
#include "platform/linux/sqlite_loader.h"

namespace platform::desktop {

ModuleSqlite::ModuleSqlite(QString directory, QStringList candidates)
    : ModuleFront(sqliteEntryName, std::move(directory), std::move(candidates))
{
}

ModuleSqlite::~ModuleSqlite() = default;

QStringList ModuleSqlite::defaultCandidates()
{
    return ModuleLoader::candidatesFor(QStringLiteral(PELLORIN_SQLITE_LIBRARY_NAME),
                                       QStringLiteral(PELLORIN_SQLITE_LIBRARY_FILE));
}

bool ModuleSqlite::open(const QString& fileName, const QString& connectionName)
{
    // Null means the service could not be had; the caller then sees false, just as for a failed
    // open.
    SqliteService* real = real_.get();
    return real && real->open(fileName, connectionName);
}

void ModuleSqlite::close(const QString& connectionName)
{
    // Nothing can be open without the library, so a close never loads it.
    if (SqliteService* real = real_.made())
        real->close(connectionName);
}

}  // namespace platform::desktop
