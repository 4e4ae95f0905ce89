#pragma once
// A picture kept as plain pixels, for one drawn before anything could decode a PNG (the launch
// frame's logo: decoding it took much of the frame's own time). The file is "RGBA", the width and
// the height (32-bit little-endian), then the pixels row after row, four bytes each (red, green,
// blue, alpha, premultiplied). Written at build time; read as it is, without a decoder.

#include <QImage>
#include <QString>

namespace platform::raw_picture {

// Sides larger than any launch picture: a size read from a file is checked against it first.
constexpr int kLargestSide = 4096;

// The picture in `path` (a file or a resource); a null image when it cannot be read or is not
// such a picture (wrong mark, a size out of range, or pixels that do not match the size).
QImage read(const QString& path);
// The picture as such a file; false when it cannot be written.
bool write(const QImage& image, const QString& path);

}  // namespace platform::raw_picture
