#pragma once
// Text that must stay inside a box whose size the layout fixes (a jackpot figure over a banner's
// picture): the text keeps its size while it fits and shrinks just enough when it does not,
// rather than running past the box's edge.

#include <QFont>
#include <QString>
#include <functional>

namespace kit {

// The width of the caller's text at a pixel size, measured with the font the caller draws it in
// (made for that size the way the caller makes it).
using WidthAtSize = std::function<qreal(int pixelSize)>;

// The pixel size, at most `wanted`, at which the text is no wider than `width`; never below
// `least`. A width of 0 or less leaves `wanted`.
int fittedPixelSize(int wanted, qreal width, const WidthAtSize& widthAt, int least = 1);

// A figure as wide as it gets while it counts: every digit written as the font's widest digit and
// the decimals filled up to `decimals` places (the figures drop trailing zeros, "1,209,932.5").
// A counting figure fitted by it keeps one size while its digits turn and shrinks only when it
// gains a place.
QString widestFigure(const QFont& font, const QString& figure, int decimals = 2);

// A figure's places: each digit written as '0' and the decimals filled up to `decimals` places.
// Figures of one shape have one widestFigure, so a measure of it holds for all of them.
QString figureShape(const QString& figure, int decimals = 2);

// The font a caller draws its figure in at a pixel size.
using FontAtSize = std::function<QFont(int pixelSize)>;

// fittedPixelSize for a counting figure, measured as its widestFigure in the caller's fonts. The
// answer is kept per font, room and the figure's pattern (its places, not its digits): a counter
// asks at every frame of its count, and the answer changes only when the figure gains a place.
int fittedFigureSize(const QString& figure, int wanted, qreal width, const FontAtSize& fontAt, int least = 1);

}  // namespace kit
