/*
 * Stores an image as a fixed header followed by tightly packed rows, and loads it back. Both
 * directions share the mark, byte order, pixel format and side limit, so read() accepts what
 * write() produces.
 */
#include "platform/raw_picture.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace platform::raw_picture {

namespace {

constexpr char kMark[4] = {'R', 'G', 'B', 'A'};
// Mark, width and height take 4 bytes each; the pixels start at this offset.
constexpr qsizetype kHeader = 12;

}  // namespace

QImage read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The length test comes first: it keeps the mark and size reads inside the buffer.
    if (bytes.size() < kHeader || std::memcmp(bytes.constData(), kMark, sizeof kMark) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > quint32(kLargestSide) || height > quint32(kLargestSide))
        return {};
    // A picture 2 wide and 3 high has rows of 8 bytes, so its file must be exactly 12 + 8 * 3 = 36
    // bytes.
    const qsizetype row = qsizetype(width) * 4;
    if (bytes.size() != kHeader + row * qsizetype(height))
        return {};
    QImage image(int(width), int(height), QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + kHeader + row * y, size_t(row));
    return image;
}

bool write(const QImage& image, const QString& path)
{
    if (image.isNull() || image.width() > kLargestSide || image.height() > kLargestSide)
        return false;
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes(kHeader, Qt::Uninitialized);
    std::memcpy(bytes.data(), kMark, sizeof kMark);
    qToLittleEndian<quint32>(quint32(pixels.width()), bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), bytes.data() + 8);
    const qsizetype row = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    // QSaveFile replaces the target only at commit(), so a failed write leaves an earlier file as
    // it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace platform::raw_picture
