#pragma once
// The small rounded down-arrow of the report centre: at the right end of the report dialog's
// selector head, and on the filter buttons of the record tabs. Filled with one colour, or with a
// vertical gradient over the whole box, which wins when both are given.

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QSizeF>
#include <QWidget>
#include <optional>

class QPainter;

class TrianglePainter {
public:
    std::optional<QColor> color;
    std::optional<QList<QColor>> gradientColors;

    // The arrow in a box of that size: its apex at the middle of the lower edge, its three corners
    // rounded by 1.
    static QPainterPath path(const QSizeF& size);
    void paint(QPainter& p, const QSizeF& size) const;
};

// A fixed-size box that draws one TrianglePainter.
class TriangleMark : public QWidget {
    Q_OBJECT
public:
    TriangleMark(TrianglePainter painter, QSize size, QWidget* parent = nullptr);
    const TrianglePainter& painter() const { return m_painter; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TrianglePainter m_painter;
};
