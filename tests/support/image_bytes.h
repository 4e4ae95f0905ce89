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

// A GIF file of one pixel: the client can read GIF, but Qt writes none.
inline QByteArray onePixelGif()
{
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,  // header, screen
        0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,                                      // colour table
        0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00,                          // control extension
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,              // image descriptor
        0x02, 0x02, 0x44, 0x01, 0x00,                                            // its data
        0x3B};                                                                   // trailer
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace test_support
