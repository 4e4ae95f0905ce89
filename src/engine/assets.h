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
// The picture scaled to fit the size (keeping its aspect ratio) for the given device pixel ratio.
QPixmap pixmap(const QString& assetPath, const QSize& size, qreal devicePixelRatio = 1.0);

}  // namespace engine::assets
