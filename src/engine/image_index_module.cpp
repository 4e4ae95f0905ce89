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
    explicit SqlImageIndex(QSqlDatabase db) : db_(std::move(db)) {}

    QList<engine::ImageIndexRow> rows() override
    {
        QList<engine::ImageIndexRow> rows;
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT url, file, stored_at, last_use, size FROM %1").arg(kTable)))
            return rows;
        while (q.next()) {
            rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(),
                         q.value(3).toLongLong(), q.value(4).toLongLong()});
        }
        return rows;
    }

    bool put(const engine::ImageIndexRow& row) override
    {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (url, file, stored_at, last_use, size) VALUES (?, ?, ?, ?, ?)")
                      .arg(kTable));
        q.addBindValue(row.url);
        q.addBindValue(row.file);
        q.addBindValue(row.storedAt);
        q.addBindValue(row.lastUse);
        q.addBindValue(row.size);
        return q.exec();
    }

    void remove(const QString& url) override
    {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE url = ?").arg(kTable));
        q.addBindValue(url);
        q.exec();
    }

    void markUses(const QHash<QString, qint64>& uses) override
    {
        db_.transaction();
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("UPDATE %1 SET last_use = ? WHERE url = ?").arg(kTable));
        for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
            q.addBindValue(it.value());
            q.addBindValue(it.key());
            q.exec();
        }
        db_.commit();
    }

    void emptyLog() override
    {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
            qWarning() << "image cache: the index log could not be emptied:" << q.lastError().text();
    }

private:
    QSqlDatabase db_;
};

}  // namespace

extern "C" Q_DECL_EXPORT engine::ImageIndex* pellorin_open_image_index(const QString* connectionName)
{
    static_assert(std::is_same_v<decltype(&pellorin_open_image_index), engine::ImageIndexEntry>);
    if (!connectionName || !QSqlDatabase::contains(*connectionName))
        return nullptr;
    QSqlDatabase db = QSqlDatabase::database(*connectionName, false);
    if (!db.isOpen())
        return nullptr;
    QSqlQuery q(db);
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
