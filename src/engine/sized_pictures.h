#pragma once
// Pictures of the app's own, kept decoded at the size they are drawn at, across runs. The home
// page's background is stored as a large JPEG and drawn much smaller; decoding and scaling it
// takes longer than everything else its first frame waits for. Kept here once decoded, a later
// start reads the pixels back instead.
//
// A kept picture is found by its source and size, and belongs to that source as the library
// carries it (its stored size and time): a build with another picture never reads the old one.
// A damaged or foreign file reads as none. One size of a source is kept at a time.
// Safe to call from the picture-decoding threads.

#include <QImage>
#include <QSize>
#include <QString>

namespace engine::sized_pictures {

// The folder to keep them in (made when first written); empty keeps nothing (the default).
void setFolder(const QString& folder);

// The picture kept for `sourcePath` at `devicePixels`; a null image when there is none.
QImage read(const QString& sourcePath, const QSize& devicePixels);

// Keeps `image` as `sourcePath` at its size, in place of any other size of it. A failed write
// leaves nothing behind.
void write(const QString& sourcePath, const QImage& image);

}  // namespace engine::sized_pictures
