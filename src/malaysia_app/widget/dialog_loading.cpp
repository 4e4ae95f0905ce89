/*
 * Shows a turning activity indicator in the middle of the widget. A looping animation runs a phase
 * from 0 to 1 and hands each value to the box, which stores it and repaints. The animation starts
 * and stops with the widget's show and hide events.
 */
#include "malaysia_app/widget/dialog_loading.h"

#include "kit/paint.h"
#include "malaysia_app/style/my_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QtMath>

namespace {

// The square with the activity indicator: twelve ticks whose brightness
// trails the turning phase.
class SpinnerBox : public QWidget {
public:
    explicit SpinnerBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }
    void setPhase(qreal phase) {
        m_phase = phase;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& st = myStyles().loading;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        kit::fillRounded(p, QRectF(rect()), st.cornerRadius, myStyles().dialogFrame.panelFill);
        const int ticks = 12;
        const qreal r = st.spinnerRadius;
        // At phase 1.0 the product is 12, and the remainder brings it back to tick 0.
        const int head = int(m_phase * ticks) % ticks;
        p.translate(QRectF(rect()).center());
        for (int i = 0; i < ticks; ++i) {
            // How many steps ago the head passed this tick. Adding ticks keeps the value from
            // going negative: head 2 and tick 11 give 3.
            const int age = (head - i + ticks) % ticks;
            QColor c = Qt::white;
            // Age 0 is fully opaque and age 3 gives about 0.79. The floor of 0.25 applies only to
            // age 11, which would come to about 0.22.
            c.setAlphaF(qMax(0.25, 1.0 - age / qreal(ticks) * 0.85));
            // Without the save and restore the rotations would add up from tick to tick.
            p.save();
            p.rotate(i * 360.0 / ticks);
            QPainterPath tick;
            const qreal tw = r / 5.5;
            // Drawn pointing up, over the outer half of the radius, with round ends.
            tick.addRoundedRect(QRectF(-tw / 2, -r, tw, r / 2), tw / 2, tw / 2);
            p.fillPath(tick, c);
            p.restore();
        }
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }

private:
    qreal m_phase = 0;
};
}  // namespace

DialogLoading::DialogLoading(QWidget* parent) : QWidget(parent) {
    const auto& st = myStyles().loading;
    setAttribute(Qt::WA_TranslucentBackground);
    auto* box = new SpinnerBox(this);
    box->setFixedSize(qRound(st.boxSize), qRound(st.boxSize));
    m_box = box;
    m_spin = new QVariantAnimation(this);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(st.spinnerPeriodMs);
    // Loops without end until hideEvent stops it.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this,
            [box](const QVariant& v) { box->setPhase(v.toReal()); });
}

void DialogLoading::resizeEvent(QResizeEvent*) {
    m_box->move((width() - m_box->width()) / 2, (height() - m_box->height()) / 2);
}

// A stopped animation starts over from 0, which puts the brightest tick at the top again.
void DialogLoading::showEvent(QShowEvent*) { m_spin->start(); }
void DialogLoading::hideEvent(QHideEvent*) { m_spin->stop(); }
