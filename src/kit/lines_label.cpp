#include "kit/lines_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

namespace kit {

QString linesWithin(const QString& text, const QFont& font, int width, int maxLines)
{
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<std::pair<int, int>> spans;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        spans.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    QStringList lines;
    for (int i = 0; i < spans.size() && i < maxLines - 1; ++i)
        lines.append(text.mid(spans[i].first, spans[i].second).trimmed());
    if (spans.size() > maxLines - 1) {
        // The last line holds the rest of the text, cut when it does not fit.
        const QString rest = text.mid(spans[maxLines - 1].first).trimmed();
        lines.append(spans.size() > maxLines ? QFontMetrics(font).elidedText(rest, Qt::ElideRight, width) : rest);
    }
    return lines.join(QLatin1Char('\n'));
}

LinesLabel::LinesLabel(const QString& text, int maxLines, QWidget* parent)
    : QLabel(parent), full_(text), maxLines_(maxLines)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setText(full_);
}

void LinesLabel::setFullText(const QString& text)
{
    full_ = text;
    refit();
    updateGeometry();
}

int LinesLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int room = width - m.left() - m.right();
    const int lines = linesWithin(full_, font(), room, maxLines_).count(QLatin1Char('\n')) + 1;
    return lines * fontMetrics().lineSpacing() + m.top() + m.bottom();
}

QSize LinesLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(full_) + m.left() + m.right(),
            fontMetrics().lineSpacing() + m.top() + m.bottom()};
}

QSize LinesLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(QLatin1Char('M')) + m.left() + m.right(),
            fontMetrics().lineSpacing() + m.top() + m.bottom()};
}

void LinesLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refit();
}

void LinesLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refit();
}

void LinesLabel::refit()
{
    const QString lines = linesWithin(full_, font(), contentsRect().width(), maxLines_);
    if (lines != text())
        setText(lines);
}

}  // namespace kit
