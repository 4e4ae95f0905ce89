#pragma once
// The desktop's SQLite service over QtSql's SQLite driver. It lives in a library of its own
// (sqlite_loader.h) with QtSql, which the first frame does not need.

#include "platform/services.h"

#include <QString>

namespace platform::desktop {

class DesktopSqlite : public SqliteService {
public:
    // The databases are files of `directory`, made when the first one is opened.
    explicit DesktopSqlite(QString directory);
    bool open(const QString& fileName, const QString& connectionName) override;
    void close(const QString& connectionName) override;

private:
    QString directory_;
};

}  // namespace platform::desktop
