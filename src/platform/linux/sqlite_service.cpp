/*
 * Opens and closes SQLite files of one folder as named QtSql connections. QtSql's own registry
 * holds the connections, so open and close meet only through the connection name.
 */
#include "platform/linux/sqlite_service.h"

#include <QDir>
#include <QSqlDatabase>

namespace platform::desktop {

DesktopSqlite::DesktopSqlite(QString directory) : directory_(std::move(directory)) {}

bool DesktopSqlite::open(const QString& fileName, const QString& connectionName)
{
    // A name with a path in it would reach outside the app's folder.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String("..")
        || fileName == QLatin1String("."))
        return false;
    if (QSqlDatabase::contains(connectionName)) {
        // Passing false looks the connection up without opening it; a closed leftover is removed
        // and set up afresh.
        if (QSqlDatabase::database(connectionName, false).isOpen())
            return true;
        QSqlDatabase::removeDatabase(connectionName);
    }
    QDir().mkpath(directory_);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(QDir(directory_).filePath(fileName));
        if (db.open())
            return true;
    }
    // The handle's scope has ended by here: QtSql wants no QSqlDatabase copy alive when its
    // connection is removed.
    QSqlDatabase::removeDatabase(connectionName);
    return false;
}

void DesktopSqlite::close(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

}  // namespace platform::desktop
