#pragma once
// The index of the image cache (image_cache.h): one SQLite table of the files it keeps. It is
// read and written by a library of its own, with QtSql, loaded when the index is opened: the
// cache opens it once the first frame is drawn, and QtSql loaded with App held every start.

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

namespace engine {

// One kept file: the URL it came from (the key), its file name in the cache's folder, when it
// was downloaded (ms since the epoch), its order of use (larger is more recent) and its size.
struct ImageIndexRow {
    QString url;
    QString file;
    qint64 storedAt = 0;
    qint64 lastUse = 0;
    qint64 size = 0;
};

// Changes to the index written together: the rows of these URLs removed, these rows added (each
// replacing the one of its URL), then the marks of use (URL -> order of use) set on the rows there.
struct ImageIndexChanges {
    QList<QString> removed;
    QList<ImageIndexRow> rows;
    QHash<QString, qint64> uses;
};

class ImageIndex {
public:
    virtual ~ImageIndex() = default;
    // Every row; none when the table cannot be read.
    virtual QList<ImageIndexRow> rows() = 0;
    // Adds the row, replacing the one of its URL; false when it could not be written.
    virtual bool put(const ImageIndexRow& row) = 0;
    // Writes the changes in one transaction; false (and nothing written) when it failed.
    virtual bool apply(const ImageIndexChanges& changes) = 0;
    // Folds the write-ahead log into the index and empties it.
    virtual void emptyLog() = 0;
};

// The index over QtSql's open connection of that name (the platform's SQLite service opened it),
// its table made when missing. Null when the table cannot be made or the library cannot be loaded
// (said in the log); the caller then closes the connection. The connection must stay open as long
// as the index lives. GUI thread only.
std::unique_ptr<ImageIndex> openImageIndex(const QString& connectionName);

// The entry the library exports. The library is looked for in the build tree, then beside the
// program, with PELLORIN_IMAGE_INDEX_LIBRARY first when set.
using ImageIndexEntry = ImageIndex* (*)(const QString* connectionName);
inline constexpr char imageIndexEntryName[] = "pellorin_open_image_index";

}  // namespace engine
