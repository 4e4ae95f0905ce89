#pragma once
// Pictures as the bytes of the files a site serves, for the tests that feed them to the image
// cache, the decoder or a page.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace test_support {

// `image` written as a file of `format` (at `quality`, the format's own when -1).
inline QByteArray imageBytes(const QImage& image, const char* format = "PNG", int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A PNG file of one colour.
inline QByteArray plainPng(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return imageBytes(image);
}

}  // namespace test_support
