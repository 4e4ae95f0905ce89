#pragma once
// The SQLite service the desktop host registers. The real one (sqlite_service.h) needs QtSql,
// its driver and SQLite, and the first frame needs none of them: the only database is the image
// index, opened once the first frame is drawn. So it lives in a library of its own, loaded by the
// first open. When that library cannot be loaded, every open fails (said once in the log) and
// the image cache keeps nothing on disk, as with a database that cannot be opened.

#include "platform/module_loader.h"
#include "platform/services.h"

namespace platform::desktop {

// The entry the SQLite library exports: a new service over the folder, or null.
inline constexpr char sqliteEntryName[] = "pellorin_create_sqlite";
using SqliteEntry = SqliteService* (*)(const QString* directory);

class ModuleSqlite : public ModuleFront<SqliteService, SqliteEntry, QString> {
public:
    // Tried in order; the first that loads and exports the entry is used.
    explicit ModuleSqlite(QString directory, QStringList candidates = defaultCandidates());
    ~ModuleSqlite() override;

    // The library in the build tree, then the one next to the executable.
    static QStringList defaultCandidates();

    bool open(const QString& fileName, const QString& connectionName) override;
    void close(const QString& connectionName) override;
};

}  // namespace platform::desktop
