/*
 * Draws text as glyph outlines, first stroked and then filled, and works out the room that takes.
 * The preferred size, the height for a width, the reported text and the painting all take their
 * lines from layoutLines, so they agree on where the text breaks. That method keeps a small cache
 * keyed by width alone, which is why a change of text or options has to empty it. Widths passed
 * down to it are content widths, with the outline's padding already taken off both sides.
 */
#include "kit/widgets/outlined_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <limits>

namespace kit {

OutlinedText::OutlinedText(const QString& text, Options options, QWidget* parent)
    : QWidget(parent), m_text(text), m_options(std::move(options)) {
    setAttribute(Qt::WA_TranslucentBackground);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask heightForWidth only when the size policy says so; without this flag wrapped text
    // would get the height of its unwrapped form.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

void OutlinedText::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    // The cache knows widths but not the text they were laid out for, so stale lines would be
    // measured and painted if they stayed.
    m_laidOut.clear();
    updateGeometry();
    update();
}

// Unlike setText, this makes no comparison: each call drops the cached lines and asks for a new
// layout and repaint.
void OutlinedText::setOptions(Options options) {
    m_options = std::move(options);
    m_laidOut.clear();
    updateGeometry();
    update();
}

// The colour is tested before the gradient, in the same order as in paintInto, so the room matches
// the outline that is really drawn when both are set.
qreal OutlinedText::padding() const {
    if (m_options.outlineColor)
        return m_options.stroke.colourPadding;
    if (m_options.outlineGradient)
        return m_options.stroke.gradientPadding;
    return 0;
}

QList<OutlinedText::Line> OutlinedText::layoutLines(qreal maxWidth) const {
    // The size hints and the paint ask for the same widths over and over.
    for (const auto& [width, lines] : std::as_const(m_laidOut)) {
        if (width == maxWidth)
            return lines;
    }
    QList<Line> lines = layOut(maxWidth);
    // The oldest entry goes first, not the least used: a fifth width pushes out the first one laid
    // out, even if it was just read.
    if (m_laidOut.size() == kLaidOutKept)
        m_laidOut.removeFirst();
    m_laidOut.append({maxWidth, lines});
    return lines;
}

// Breaks each paragraph on its own, stops at the line limit and, for the ellipsis mode, rewrites
// the last kept line. A width of zero or less means no limit, which is how sizeHint asks for the
// natural size with -1.
QList<OutlinedText::Line> OutlinedText::layOut(qreal maxWidth) const {
    QList<Line> lines;
    const QFont font = m_options.style.font();
    const QFontMetricsF fm(font);
    const int maxLines = m_options.maxLines.value_or(std::numeric_limits<int>::max());
    // A width measured from this same text rounds a hair short of it: wrapping there would
    // break "OK" into two lines, so such a width counts as no limit.
    bool wrap = maxWidth > 0 && maxWidth < std::numeric_limits<qreal>::max() / 2;
    if (wrap) {
        qreal widest = 0;
        for (const QString& para : m_text.split(QLatin1Char('\n')))
            widest = qMax(widest, fm.horizontalAdvance(para));
        // With a widest paragraph of 40.3, a width of 39.5 still counts as enough (40.5), while 39
        // gives 40 and wraps.
        if (maxWidth + 1.0 >= widest)
            wrap = false;
    }

    const QStringList paragraphs = m_text.split(QLatin1Char('\n'));
    bool truncated = false;
    for (qsizetype pi = 0; pi < paragraphs.size() && !truncated; ++pi) {
        const QString& para = paragraphs[pi];
        QTextLayout layout(para, font);
        QTextOption opt;
        opt.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine tl = layout.createLine();
            if (!tl.isValid())
                break;
            if (wrap)
                tl.setLineWidth(maxWidth);
            // The limit is tested after a further line was created, so reaching this point proves
            // that text is left over. A paragraph that ends exactly on the last allowed line is
            // not cut by this test.
            if (lines.size() == maxLines) {
                truncated = true;
                break;
            }
            const QString part = para.mid(tl.textStart(), tl.textLength());
            // The paragraph and the start within it are kept so that the ellipsis step can find
            // the text that follows this line.
            lines.append({part, fm.horizontalAdvance(part), pi, tl.textStart()});
        }
        layout.endLayout();
        // The inner test can't see later paragraphs: with a limit of 1, "a\nb" ends its first
        // paragraph without an extra line, yet "b" is lost.
        if (!truncated && lines.size() == maxLines && pi + 1 < paragraphs.size())
            truncated = true;
    }
    if (truncated && m_options.overflow == TextOverflow::ellipsis && !lines.isEmpty()) {
        Line& last = lines.last();
        const qreal room = wrap ? maxWidth : last.width;
        // Elide what is left of the whole text from this line on, so the mark
        // shows even when the last kept line happens to fit.
        QString tail = paragraphs[last.paragraph].mid(last.start);
        for (qsizetype pi = last.paragraph + 1; pi < paragraphs.size(); ++pi)
            tail += QLatin1Char(' ') + paragraphs[pi];
        last.text = fm.elidedText(tail, Qt::ElideRight, room);
        last.width = fm.horizontalAdvance(last.text);
    }
    // A limit of 0 keeps no line at all; one empty line stands in, so the result is never an empty
    // list.
    if (lines.isEmpty())
        lines.append({QString(), 0, 0, 0});
    return lines;
}

QSizeF OutlinedText::textSize(qreal maxWidth) const {
    const auto lines = layoutLines(maxWidth);
    qreal w = 0;
    for (const auto& l : lines)
        w = qMax(w, l.width);
    // Empty text still takes the height of one line, so a label doesn't collapse while it waits
    // for its text.
    if (m_text.isEmpty())
        return {0, m_options.style.lineAdvance()};
    return {w, lines.size() * m_options.style.lineAdvance()};
}

QSize OutlinedText::sizeHint() const {
    const QSizeF s = textSize(-1);
    const qreal pad = padding();
    // Rounded up so that the whole-pixel size never falls short of the text: 40.3 wide with 2.5 on
    // each side is 45.3 and becomes 46.
    return QSize(qCeil(s.width() + 2 * pad), qCeil(s.height() + 2 * pad));
}

QSize OutlinedText::minimumSizeHint() const {
    const qreal pad = padding();
    return QSize(qCeil(2 * pad), qCeil(m_options.style.lineAdvance() + 2 * pad));
}

int OutlinedText::heightForWidth(int width) const {
    const qreal pad = padding();
    return qCeil(textSize(width - 2 * pad).height() + 2 * pad);
}

// Takes the content width just as paintInto does for the widget's own rect, so both get the same
// lines.
QString OutlinedText::shownText() const {
    const qreal pad = padding();
    QStringList shown;
    for (const Line& line : layoutLines(QRectF(rect()).adjusted(pad, pad, -pad, -pad).width()))
        shown.append(line.text);
    return shown.join(QLatin1Char('\n'));
}

void OutlinedText::paintInto(QPainter& p, const QRectF& box) const {
    if (m_text.isEmpty())
        return;
    const qreal pad = padding();
    const QRectF content = box.adjusted(pad, pad, -pad, -pad);
    const auto lines = layoutLines(content.width());
    const kit::TextStyle& style = m_options.style;
    const QFont font = style.font();
    const QFontMetricsF fm(font);
    const qreal advance = style.lineAdvance();

    qreal textWidth = 0;
    for (const auto& l : lines)
        textWidth = qMax(textWidth, l.width);
    // The block of lines is centred vertically in the content, like a label
    // that got more room than it asked for.
    const qreal blockHeight = lines.size() * advance;
    // A block taller than the content starts at its top and runs over at the bottom, instead of
    // losing part of its first line above.
    const qreal top = content.top() + qMax(0.0, (content.height() - blockHeight) / 2);

    // All lines go into one path, so the outline and the fill share the same shapes and a gradient
    // runs across the whole block rather than starting again on each line.
    QPainterPath path;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        qreal x = content.left();
        const Qt::Alignment h = m_options.alignment & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignHCenter)
            x += (content.width() - line.width) / 2;
        else if (h & (Qt::AlignRight))
            x += content.width() - line.width;
        // The room a line has beyond its glyphs is split evenly above and below: with an advance
        // of 20, ascent 12 and descent 4, the baseline lies 2 + 12 = 14 below the line's top.
        const qreal baseline = top + i * advance + (advance - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
        path.addText(QPointF(x, baseline), font, line.text);
    }

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip is the full box, padding included, so the outline around text that fits isn't cut
    // off.
    if (m_options.overflow != TextOverflow::visible)
        p.setClipRect(box);

    // Outline layer first, so the fill lies over the inner half of the stroke.
    if (m_options.outlineColor) {
        p.strokePath(path, QPen(*m_options.outlineColor, m_options.stroke.width, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
    } else if (m_options.outlineGradient) {
        const QBrush brush(onBox(*m_options.outlineGradient, box));
        p.strokePath(path, QPen(brush, m_options.stroke.width, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
    }

    if (m_options.fillGradient) {
        // Spans the text's full width and one font size down from its top.
        qreal left = content.left();
        const Qt::Alignment h = m_options.alignment & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignHCenter)
            left += (content.width() - textWidth) / 2;
        else if (h & Qt::AlignRight)
            left += content.width() - textWidth;
        // The width is kept at 1 or more, so lines without any width still give the gradient a box
        // to span. Without a font size, the gradient covers the height of the whole block.
        const QRectF gradientBox(left, top, qMax(1.0, textWidth), style.fontSize.value_or(blockHeight));
        p.fillPath(path, QBrush(onBox(*m_options.fillGradient, gradientBox)));
    } else {
        p.fillPath(path, style.color);
    }
    p.restore();
}

void OutlinedText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintInto(p, rect());
}

}  // namespace kit
