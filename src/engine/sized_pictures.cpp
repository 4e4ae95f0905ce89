#include "engine/sized_pictures.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

namespace engine::sized_pictures {

namespace {

constexpr quint32 kMagic = 0x50535a31;  // "PSZ1"
// Larger sides than any screen draws a picture at: the size read from a file is checked
// against it before anything is allocated.
constexpr int kLargestSide = 16384;

QMutex& folderLock()
{
    static QMutex lock;
    return lock;
}

QString& folderPath()
{
    static QString folder;
    return folder;
}

QString currentFolder()
{
    QMutexLocker locker(&folderLock());
    return folderPath();
}

// What makes a source the same picture as when a file was kept: its path, stored size and time.
QByteArray identity(const QString& sourcePath)
{
    const QFileInfo info(sourcePath);
    if (!info.exists())
        return {};
    return sourcePath.toUtf8() + '|' + QByteArray::number(info.size()) + '|'
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
}

QString stem(const QString& sourcePath)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(sourcePath.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}

QString fileName(const QString& sourcePath, const QSize& devicePixels)
{
    return stem(sourcePath) + QStringLiteral("-%1x%2.pixels").arg(devicePixels.width()).arg(devicePixels.height());
}

bool plausible(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kLargestSide && size.height() <= kLargestSide;
}

}  // namespace

void setFolder(const QString& folder)
{
    QMutexLocker locker(&folderLock());
    folderPath() = folder;
}

QImage read(const QString& sourcePath, const QSize& devicePixels)
{
    const QString folder = currentFolder();
    if (folder.isEmpty() || !plausible(devicePixels))
        return {};
    QFile file(QDir(folder).filePath(fileName(sourcePath, devicePixels)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    quint32 magic = 0;
    qint32 width = 0, height = 0, format = 0;
    QByteArray source;
    in >> magic >> width >> height >> format >> source;
    if (in.status() != QDataStream::Ok || magic != kMagic || QSize(width, height) != devicePixels
        || (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32)
        || source != identity(sourcePath))
        return {};
    QImage image(devicePixels, QImage::Format(format));
    if (image.isNull())
        return {};
    const qint64 bytes = image.sizeInBytes();
    if (file.size() - file.pos() != bytes || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return {};
    return image;
}

void write(const QString& sourcePath, const QImage& image)
{
    const QString folder = currentFolder();
    const QByteArray source = identity(sourcePath);
    if (folder.isEmpty() || image.isNull() || !plausible(image.size()) || source.isEmpty())
        return;
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return;
    const QImage pixels = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                  : image.convertToFormat(QImage::Format_RGB32);
    const QString name = fileName(sourcePath, pixels.size());
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return;
    {
        QDataStream out(&file);
        out << kMagic << qint32(pixels.width()) << qint32(pixels.height()) << qint32(pixels.format()) << source;
        if (out.status() != QDataStream::Ok)
            return;
    }
    // The rows are kept as they are in memory, row padding included, so a read fills the image
    // in one go.
    const qint64 bytes = pixels.sizeInBytes();
    if (file.write(reinterpret_cast<const char*>(pixels.constBits()), bytes) != bytes || !file.commit())
        return;
    // One size of a picture at a time: a window resized many times would otherwise leave one
    // file for every size it had.
    const QStringList others = dir.entryList({stem(sourcePath) + QStringLiteral("-*.pixels")}, QDir::Files);
    for (const QString& other : others)
        if (other != name)
            dir.remove(other);
}

}  // namespace engine::sized_pictures
