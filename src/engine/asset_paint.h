#pragma once
// Drawing the application's own pictures (engine/assets.h) into a box.

#include <QPoint>
#include <QRectF>
#include <QString>

class QPainter;
class QPixmap;

namespace engine::assets {

// Draws the picture scaled to fit `box` (keeping its aspect ratio), centred in it, at the
// painter's device pixel ratio; false (and nothing drawn) when there is no such asset.
bool paintCentred(QPainter& painter, const QString& assetPath, const QRectF& box);

// Draws the picture stretched over the whole of `box` (its proportions not kept), as a card's
// ground is; false (and nothing drawn) when there is no such asset.
bool paintStretched(QPainter& painter, const QString& assetPath, const QRectF& box);

// Draws `tile` repeated over `area` with the tile's point `offset` (in the tile's own, device
// independent pixels) at the area's top left corner, as QPainter::drawTiledPixmap does. A tile
// that covers the whole area from there (a page background sized to cover its page) is drawn
// once, as a plain copy of the part that shows: the raster engine spreads a repeated fill of a
// large area over worker threads, which the first such fill starts while the frame waits.
void paintTiled(QPainter& painter, const QRect& area, const QPixmap& tile, QPoint offset = {});

}  // namespace engine::assets
