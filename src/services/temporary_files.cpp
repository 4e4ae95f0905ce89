#include "services/temporary_files.h"

#include "platform/registry.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace temporary_files {

namespace {

// A folder that holds more than the app's own files.
bool sharedFolder(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const QString& shared : {QDir::rootPath(), QDir::homePath(), QDir::tempPath()})
        if (canonical == QFileInfo(shared).canonicalFilePath())
            return true;
    return false;
}

}  // namespace

bool clearContents()
{
    QString path;
    try {
        path = platform::services().appDirectories().temporaryDirectory();
    } catch (const std::exception& e) {
        qWarning() << "clean cache: the temporary folder could not be looked at:" << e.what();
        return false;
    }
    if (path.isEmpty())
        return false;
    if (!QDir(path).exists())
        return true;
    if (sharedFolder(path)) {
        qWarning() << "clean cache: the platform's temporary folder is a shared one; nothing removed";
        return false;
    }
    bool all = true;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        // A link goes as a link, whatever it points at; a folder with everything in it (Qt does
        // not follow the links inside either).
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.absoluteFilePath()).removeRecursively()
                                                                  : QFile::remove(entry.absoluteFilePath());
        all = all && removed;
    }
    return all;
}

}  // namespace temporary_files
