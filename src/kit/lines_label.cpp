/*
 * Breaks a text into lines, shrinks its font until the lines fit, and cuts what still does not
 * fit. The measuring all goes through textLines(): fitsWithin() judges a font by it, fittingFont()
 * tries smaller fonts, and linesWithin() writes the result. LinesLabel keeps the full text and the
 * given font apart from what it shows, and refit() derives the shown text and font from them after
 * a change of width, text or font.
 */
#include "kit/lines_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTextLayout>
#include <QtMath>

namespace kit {

namespace {

// The lines of the text at `width`, broken between words only (a word wider than the width stays
// whole on a line of its own, wider than the width).
QList<TextLine> wordLines(const QString& text, const QFont& font, int width)
{
    return textLines(text, font, width, QTextOption::WordWrap);
}

// Sets the size in the unit the font already uses: pixelSize() is -1 for a font set in points, so
// `size` then counts as points.
QFont withPixelSize(const QFont& font, qreal size)
{
    QFont f = font;
    if (font.pixelSize() > 0)
        f.setPixelSize(qMax(1, qRound(size)));
    else
        f.setPointSizeF(qMax<qreal>(1, size));
    return f;
}

}  // namespace

QList<TextLine> textLines(const QString& text, const QFont& font, qreal width, QTextOption::WrapMode wrap)
{
    QList<TextLine> lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line is broken only by this call, so its length and natural width are read after it.
        line.setLineWidth(width);
        lines.append({line.textStart(), line.textLength(), line.naturalTextWidth(),
                      line.ascent() + line.descent() + line.leading()});
    }
    layout.endLayout();
    return lines;
}

bool fitsWithin(const QString& text, const QFont& font, int width, int maxLines)
{
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return true;
    const QList<TextLine> spans = wordLines(text, font, width);
    if (spans.size() > maxLines)
        return false;
    // The line count alone is not enough: a single long word makes one line, yet may run past the
    // width.
    for (const TextLine& span : spans)
        if (span.width > width)
            return false;
    return true;
}

QFont fittingFont(const QString& text, const QFont& font, int width, int maxLines, qreal leastScale)
{
    if (fitsWithin(text, font, width, maxLines))
        return font;
    // Pixel sizes step by a pixel, point sizes by half a point.
    const bool pixels = font.pixelSize() > 0;
    const qreal size = pixels ? font.pixelSize() : font.pointSizeF();
    const qreal step = pixels ? 1.0 : 0.5;
    const qreal least = size * leastScale;
    QFont f = font;
    // The 0.001 lets a size equal to the least one be tried despite floating-point error.
    for (qreal s = size - step; s >= least - 0.001; s -= step) {
        f = withPixelSize(font, s);
        if (fitsWithin(text, f, width, maxLines))
            return f;
    }
    // Rounded up so that whole pixels do not go under the scale: 15 px at 0.7 gives 10.5, so 11
    // px.
    return withPixelSize(font, pixels ? qCeil(least) : least);
}

QString linesWithin(const QString& text, const QFont& font, int width, int maxLines)
{
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return text;
    const QFontMetrics metrics(font);
    const QList<TextLine> spans = wordLines(text, font, width);
    QStringList lines;
    for (int i = 0; i < spans.size() && i < maxLines - 1; ++i) {
        // A line's span includes the spaces it broke at, which would count towards its width.
        const QString line = text.mid(spans[i].start, spans[i].length).trimmed();
        lines.append(metrics.horizontalAdvance(line) > width ? metrics.elidedText(line, Qt::ElideRight, width) : line);
    }
    if (spans.size() > maxLines - 1) {
        // The last line holds the rest of the text, cut when it does not fit.
        const QString rest = text.mid(spans[maxLines - 1].start).trimmed();
        const bool cut = spans.size() > maxLines || metrics.horizontalAdvance(rest) > width;
        lines.append(cut ? metrics.elidedText(rest, Qt::ElideRight, width) : rest);
    }
    return lines.join(QLatin1Char('\n'));
}

LinesLabel::LinesLabel(const QString& text, int maxLines, QWidget* parent)
    : QLabel(parent), full_(text), maxLines_(maxLines), base_(font())
{
    // Plain text shows markup characters as written and keeps the '\n' of linesWithin() as the
    // only line breaks.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setText(full_);
}

void LinesLabel::setFullText(const QString& text)
{
    full_ = text;
    refit();
    // The size hints come from the full text, so the layout is asked again even when the shown
    // lines stay the same.
    updateGeometry();
}

QFont LinesLabel::fitted(int width) const { return fittingFont(full_, base_, width, maxLines_); }

int LinesLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int room = width - m.left() - m.right();
    // The same font and breaking as in refit(), so the height answered matches what is drawn at
    // that width.
    const QFont font = fitted(room);
    const int lines = linesWithin(full_, font, room, maxLines_).count(QLatin1Char('\n')) + 1;
    return lines * QFontMetrics(font).lineSpacing() + m.top() + m.bottom();
}

QSize LinesLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    // Measured in the given font, not the shrunken one, so a fit does not alter the width asked
    // for.
    const QFontMetrics metrics(base_);
    return {metrics.horizontalAdvance(full_) + m.left() + m.right(), metrics.lineSpacing() + m.top() + m.bottom()};
}

QSize LinesLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    const QFontMetrics metrics(base_);
    return {metrics.horizontalAdvance(QLatin1Char('M')) + m.left() + m.right(),
            metrics.lineSpacing() + m.top() + m.bottom()};
}

void LinesLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refit();
}

void LinesLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A font given from outside is the one to fit from; the label's own change is not.
    if (event->type() == QEvent::FontChange && !fitting_) {
        base_ = font();
        refit();
    }
}

void LinesLabel::refit()
{
    if (fitting_)
        return;
    // setFont() sends a FontChange at once; the flag keeps changeEvent() from taking the shrunken
    // font as the new base_.
    const QScopedValueRollback<bool> guard(fitting_, true);
    const int room = contentsRect().width();
    const QFont font = fitted(room);
    if (font != this->font())
        setFont(font);
    const QString lines = linesWithin(full_, font, room, maxLines_);
    if (lines != text())
        setText(lines);
}

}  // namespace kit
