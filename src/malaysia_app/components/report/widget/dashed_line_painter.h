#pragma once
// The dashed separator of the report centre's cards: dashes 4 long with gaps of 5 across the
// middle of the box, the last one drawn whole. The bank card and the wallet tab draw it in their
// dark purple; the account binding tab and the record cards with colours of their own.

#include <QColor>
#include <QLineF>
#include <QList>
#include <QSizeF>
#include <QWidget>

class QPainter;

class DashedLinePainter {
public:
    QColor color;

    static QList<QLineF> dashes(const QSizeF& size);
    void paint(QPainter& p, const QSizeF& size) const;
};

// A strip as wide as its parent gives it, holding one dashed line.
class DashedLine : public QWidget {
    Q_OBJECT
public:
    explicit DashedLine(QColor color, int height = 2, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    DashedLinePainter m_painter;
};
