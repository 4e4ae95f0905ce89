#pragma once
// Drawing the application's own pictures (engine/assets.h) into a box.

#include <QRectF>
#include <QString>

class QPainter;

namespace engine::assets {

// Draws the picture scaled to fit `box` (keeping its aspect ratio), centred in it, at the
// painter's device pixel ratio; false (and nothing drawn) when there is no such asset.
bool paintCentred(QPainter& painter, const QString& assetPath, const QRectF& box);

// Draws the picture stretched over the whole of `box` (its proportions not kept), as a card's
// ground is; false (and nothing drawn) when there is no such asset.
bool paintStretched(QPainter& painter, const QString& assetPath, const QRectF& box);

}  // namespace engine::assets
