#pragma once
// Text drawn twice: an outline under a fill, each optionally painted with a
// gradient. The Malaysia layout's buttons, titles and amounts use it; the
// default layout borrows it for its point-centre text.

#include "kit/style.h"
#include "malaysia_app/style/my_paint.h"

#include <QWidget>
#include <optional>

enum class TextOverflow { clip, ellipsis, visible };

class BorderText : public QWidget {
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
    };

    BorderText(const QString& text, Options options, QWidget* parent = nullptr);

    // The layout's gold title look: a gold fill over a dark brown outline.
    static Options gold(qreal fontSize, Qt::Alignment alignment = Qt::AlignCenter, QFont::Weight weight = QFont::Bold);

    QString text() const { return m_text; }
    void setText(const QString& text);
    const Options& options() const { return m_options; }
    void setOptions(Options options);

    // Space around the text on every side: 2.5 with an outline colour, 2 with an
    // outline gradient, none without an outline.
    qreal padding() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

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
