// The entry of the SQLite library (see sqlite_loader.h).
#include "platform/linux/sqlite_loader.h"
#include "platform/linux/sqlite_service.h"

#include <type_traits>

// Makes the service over the given folder, or returns null for a null pointer; the assertion keeps
// this signature equal to SqliteEntry.
extern "C" Q_DECL_EXPORT platform::SqliteService* pellorin_create_sqlite(const QString* directory)
{
    static_assert(std::is_same_v<decltype(&pellorin_create_sqlite), platform::desktop::SqliteEntry>);
    if (!directory)
        return nullptr;
    return new platform::desktop::DesktopSqlite(*directory);
}
