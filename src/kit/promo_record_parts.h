#pragma once
// The parts a promotion record's card is made of, in the default dialog's cards and the Malaysia
// report centre's alike: the chip with a field's title before each field, and the dotted frame
// around the record's status. Their look is the layout's (StyleSet::promoRecord).

#include "kit/style.h"

#include <QColor>
#include <QMargins>
#include <QWidget>

namespace kit {

// The chip with a field's title.
QWidget* promoTitleChip(const QString& text, const PromoRecordStyle& style, QWidget* parent = nullptr);

// A child framed by a dotted rectangle (round ends, square corners) in a colour of the caller's,
// the given space between frame and child.
class DottedFrame : public QWidget {
    Q_OBJECT
public:
    DottedFrame(QWidget* child, QColor colour, QMargins padding, const PromoRecordStyle& style,
                QWidget* parent = nullptr);

    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    qreal dotWidth_;
    qreal dash_;
    qreal dashGap_;
};

}  // namespace kit
