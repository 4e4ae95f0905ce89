#pragma once
// Outlines the screens paint that Qt has no call for: a rectangle rounded at some of its corners
// (a title bar rounded on top, a sheet rising from the bottom edge, the end boxes of a button row),
// and the open arrow of the slides and the game rows.

#include <QFlags>
#include <QPainterPath>
#include <QRectF>

namespace kit {

enum class Corner { topLeft = 1, topRight = 2, bottomLeft = 4, bottomRight = 8 };
Q_DECLARE_FLAGS(Corners, Corner)
Q_DECLARE_OPERATORS_FOR_FLAGS(Corners)

inline constexpr Corners topCorners = Corners(Corner::topLeft) | Corner::topRight;
inline constexpr Corners leftCorners = Corners(Corner::topLeft) | Corner::bottomLeft;
inline constexpr Corners rightCorners = Corners(Corner::topRight) | Corner::bottomRight;

// `box` with the given corners rounded by `radius` (at most half the shorter side) and the
// others square.
QPainterPath roundedRect(const QRectF& box, qreal radius, Corners corners);
// `box` with its upper corners rounded by one radius and its lower corners by another (a head
// whose lower corners square off while a list hangs from it); each at most half the shorter side.
QPainterPath roundedRect(const QRectF& box, qreal topRadius, qreal bottomRadius);

// An open arrow (two strokes, no fill) spanning `box`: its point at the middle of the left side
// when it points `back`, of the right side otherwise.
QPainterPath chevron(const QRectF& box, bool back);

}  // namespace kit
