#pragma once
// The application's own pictures. Code names them as the design does, "assets/<path>", and they
// live in the App resources as ":/assets/<path>" (PNG files rendered at build time from our SVG
// drawings, see cmake/Assets.cmake). These helpers turn one form into the other and load them;
// a missing picture is reported once and answered with an empty pixmap, never a crash.

#include <QPixmap>
#include <QString>

namespace engine::assets {

// ":/assets/x.png" for "assets/x.png" (and for ":/assets/x.png" itself); other texts unchanged.
QString resourcePath(const QString& assetPath);
bool exists(const QString& assetPath);
// The picture, cached; an empty pixmap when there is no such asset.
QPixmap pixmap(const QString& assetPath);
// The picture scaled to fit the size (keeping its aspect ratio) for the given device pixel ratio;
// cached at each size, without keeping the picture at its own size for it.
QPixmap pixmap(const QString& assetPath, const QSize& size, qreal devicePixelRatio = 1.0);

// The size the picture is stored at, read from its header without decoding it; invalid when
// there is no such asset.
QSize storedSize(const QString& assetPath);
// The picture decoded straight at `devicePixels` (its proportions not kept), for a picture shown
// much smaller than it is stored: a JPEG is decoded at the smaller size, and only the picture
// at that size is kept (cached by path and size), never the one at its own size; it is also kept
// across runs (engine/sized_pictures), and a later run reads it back instead of decoding. Drawn
// at `devicePixelRatio`. An empty pixmap when there is no such asset.
QPixmap pixmapAt(const QString& assetPath, const QSize& devicePixels, qreal devicePixelRatio = 1.0);
// Starts that decode on the picture-decoding threads, so that the pixmapAt() of the same path
// and size that draws it finds it done (or waits for it, instead of decoding it a second time):
// a page asks it for its first frame's pictures while the data it waits for is on its way.
void prepareAt(const QString& assetPath, const QSize& devicePixels);
// The same for the picture at its own size, which the pixmap() of the same path takes.
void prepare(const QString& assetPath);

}  // namespace engine::assets
