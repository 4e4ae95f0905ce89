#pragma once
// The dashed separator of the money and record cards of every layout: dashes 4 long with gaps of
// 5 across the middle of the box, the last one drawn whole, in the colour the card gives.

#include <QColor>
#include <QLineF>
#include <QList>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace kit {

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
    DashedLinePainter painter_;
};

}  // namespace kit
