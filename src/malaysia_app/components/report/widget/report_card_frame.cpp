#include "malaysia_app/components/report/widget/report_card_frame.h"

#include "malaysia_app/components/report/report_form_style.h"

#include <QPainter>

namespace fs = report_form_style;

ReportCardFrame::ReportCardFrame(QWidget* card, QWidget* parent) : QWidget(parent), card_(card)
{
    card_->setParent(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void ReportCardFrame::setChosen(bool chosen)
{
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    update();
}

QSize ReportCardFrame::sizeHint() const
{
    const int f = fs::cardFrameWidth;
    return card_->sizeHint() + QSize(2 * f, 2 * f);
}

QSize ReportCardFrame::minimumSizeHint() const
{
    const int f = fs::cardFrameWidth;
    return QSize(card_->sizeHint().width(), 0) + QSize(2 * f, 2 * f);
}

void ReportCardFrame::resizeEvent(QResizeEvent*)
{
    const int f = fs::cardFrameWidth;
    card_->setGeometry(rect().adjusted(f, f, -f, -f));
}

void ReportCardFrame::paintEvent(QPaintEvent*)
{
    if (!chosen_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    const qreal f = fs::cardFrameWidth;
    QPainterPath ring;
    ring.addRoundedRect(box, fs::cardFrameRadius, fs::cardFrameRadius);
    QPainterPath inside;
    inside.addRoundedRect(box.adjusted(f, f, -f, -f), fs::cardFrameRadius - f, fs::cardFrameRadius - f);
    p.fillPath(ring.subtracted(inside),
               QBrush(my_paint::onBox(my_paint::relative({1, 0}, {0, 1}, fs::chosenCardFrame()), box)));
}
