#pragma once
// Text drawn twice: an outline under a fill, each optionally painted with a
// gradient. The gradient buttons, the Malaysia layout's titles and amounts and
// the default layout's point-centre text use it.

#include "kit/paint.h"
#include "kit/style.h"

#include <QWidget>
#include <optional>

namespace kit {

// The outline: the stroke's width, and the room it takes around the text (a colour outline's a
// little more than a gradient outline's).
struct OutlineStroke {
    qreal width = 2;
    qreal colourPadding = 2.5;
    qreal gradientPadding = 2;
};

enum class TextOverflow { clip, ellipsis, visible };

class OutlinedText : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::optional<QColor> outlineColor;
        std::optional<QLinearGradient> fillGradient;
        std::optional<QLinearGradient> outlineGradient;
        kit::TextStyle style;
        std::optional<int> maxLines;
        TextOverflow overflow = TextOverflow::clip;
        Qt::Alignment alignment = Qt::AlignLeft;
        OutlineStroke stroke;
    };

    OutlinedText(const QString& text, Options options, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    const Options& options() const { return m_options; }
    void setOptions(Options options);

    // Space around the text on every side: the stroke's room for an outline colour
    // or an outline gradient, none without an outline.
    qreal padding() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The text as it is drawn at the widget's present size: its lines joined by '\n', the last
    // one cut with an ellipsis where the lines run out.
    QString shownText() const;

    // Paints the layers into `box` (the widget's own rect when used as a widget);
    // used as well by controls that draw a label without a child widget.
    void paintInto(QPainter& p, const QRectF& box) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Line {
        QString text;
        qreal width = 0;
        qsizetype paragraph = 0;
        int start = 0;
    };
    // The lines at a width, laid out once per text, options and width.
    QList<Line> layoutLines(qreal maxWidth) const;
    QList<Line> layOut(qreal maxWidth) const;
    QSizeF textSize(qreal maxWidth) const;

    QString m_text;
    Options m_options;
    // The last widths laid out and their lines (the size hints' and the paint's).
    static constexpr qsizetype kLaidOutKept = 4;
    mutable QList<std::pair<qreal, QList<Line>>> m_laidOut;
};

}  // namespace kit
