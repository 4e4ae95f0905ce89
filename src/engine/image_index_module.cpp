// The image index library (see image_index.h): the table over QtSql.
#include "engine/image_index.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <type_traits>

namespace {

const QString kTable = QStringLiteral("cached_files");

class SqlImageIndex final : public engine::ImageIndex {
public:
    // A QSqlDatabase is a handle whose copies share one connection, so the index uses the caller's
    // connection without opening or closing it.
    explicit SqlImageIndex(QSqlDatabase db) : db_(std::move(db)) {}

    QList<engine::ImageIndexRow> rows() override
    {
        QList<engine::ImageIndexRow> rows;
        QSqlQuery q(db_);
        // The rows are read once, front to back, so the query need not keep those already passed.
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT url, file, stored_at, last_use, size FROM %1").arg(kTable)))
            return rows;
        while (q.next()) {
            // The row is filled by position: the columns of the SELECT must stay in the order of
            // ImageIndexRow's fields.
            rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(),
                         q.value(3).toLongLong(), q.value(4).toLongLong()});
        }
        return rows;
    }

    bool put(const engine::ImageIndexRow& row) override
    {
        QSqlQuery q(db_);
        // The replacing rests on url being the table's primary key; the values below are bound in
        // the order of the columns named here.
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (url, file, stored_at, last_use, size) VALUES (?, ?, ?, ?, ?)")
                      .arg(kTable));
        q.addBindValue(row.url);
        q.addBindValue(row.file);
        q.addBindValue(row.storedAt);
        q.addBindValue(row.lastUse);
        q.addBindValue(row.size);
        return q.exec();
    }

    bool apply(const engine::ImageIndexChanges& changes) override
    {
        if (!db_.transaction())
            return false;
        // Each statement is prepared once and run again for each entry; after a run, binding
        // starts again at its first placeholder.
        QSqlQuery remove(db_);
        QSqlQuery put(db_);
        QSqlQuery use(db_);
        // The first failure, here or in a loop below, leaves ok false: the remaining statements
        // are skipped and the transaction is rolled back.
        bool ok = remove.prepare(QStringLiteral("DELETE FROM %1 WHERE url = ?").arg(kTable)) &&
                  put.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (url, file, stored_at, last_use, size) "
                                             "VALUES (?, ?, ?, ?, ?)")
                                  .arg(kTable)) &&
                  use.prepare(QStringLiteral("UPDATE %1 SET last_use = ? WHERE url = ?").arg(kTable));
        // The order counts when one URL is in several lists: removed, added with last use 5 and
        // marked 9, it ends as the new row with last use 9.
        for (const QString& url : changes.removed) {
            if (!ok)
                break;
            remove.addBindValue(url);
            ok = remove.exec();
        }
        for (const engine::ImageIndexRow& row : changes.rows) {
            if (!ok)
                break;
            put.addBindValue(row.url);
            put.addBindValue(row.file);
            put.addBindValue(row.storedAt);
            put.addBindValue(row.lastUse);
            put.addBindValue(row.size);
            ok = put.exec();
        }
        // A mark for a URL without a row updates nothing and is no failure.
        for (auto it = changes.uses.cbegin(); ok && it != changes.uses.cend(); ++it) {
            use.addBindValue(it.value());
            use.addBindValue(it.key());
            ok = use.exec();
        }
        if (ok && db_.commit())
            return true;
        qWarning() << "image cache: the index could not be written:" << db_.lastError().text();
        db_.rollback();
        return false;
    }

    void emptyLog() override
    {
        QSqlQuery q(db_);
        // TRUNCATE cuts the log file to zero bytes once its pages are in the database; a plain
        // checkpoint would leave the file at its length.
        if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
            qWarning() << "image cache: the index log could not be emptied:" << q.lastError().text();
    }

private:
    QSqlDatabase db_;
};

}  // namespace

// C linkage keeps the exported name unmangled; it must equal imageIndexEntryName, by which the
// loader asks for it. The caller owns the index returned.
extern "C" Q_DECL_EXPORT engine::ImageIndex* pellorin_open_image_index(const QString* connectionName)
{
    static_assert(std::is_same_v<decltype(&pellorin_open_image_index), engine::ImageIndexEntry>);
    if (!connectionName || !QSqlDatabase::contains(*connectionName))
        return nullptr;
    // With false, a closed connection is not opened here but answered with null below.
    QSqlDatabase db = QSqlDatabase::database(*connectionName, false);
    if (!db.isOpen())
        return nullptr;
    QSqlQuery q(db);
    // WAL makes the log that emptyLog() folds in; with it, NORMAL syncs at checkpoints rather than
    // at each commit.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (url TEXT PRIMARY KEY, file TEXT NOT NULL, "
                               "stored_at INTEGER NOT NULL, last_use INTEGER NOT NULL, size INTEGER NOT NULL)")
                    .arg(kTable))) {
        qWarning() << "image cache: cannot create the index:" << q.lastError().text();
        return nullptr;
    }
    return new SqlImageIndex(std::move(db));
}
