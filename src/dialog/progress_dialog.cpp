/*
 * Draws a spinning indicator inside a rounded box and shows that box as a modal route. A repeating
 * timer advances the indicator's step and asks for a repaint; paintEvent works out each tick's
 * brightness from that step alone. The box only paints its fill and centres the indicator.
 */
#include "dialog/progress_dialog.h"

#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "engine/navigator.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kTicks = 12;
}

ActivityIndicator::ActivityIndicator(qreal radius, QWidget* parent)
    : QWidget(parent), radius_(radius), timer_(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
    timer_->setInterval(origin_style::progress::frameIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        // Wraps from 11 to 0, so the step stays a valid tick index.
        step_ = (step_ + 1) % kTicks;
        update();
    });
    timer_->start();
}

QSize ActivityIndicator::sizeHint() const
{
    const int side = int(std::ceil(radius_ * 2));
    return QSize(side, side);
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    const qreal tickWidth = radius_ / 5;
    const qreal tickLength = radius_ / 2;
    for (int i = 0; i < kTicks; ++i) {
        // The tick at `step_` is fully white; the ones behind it fade out.
        const int age = (step_ - i + kTicks) % kTicks;
        QColor c(Qt::white);
        // Opacity falls from 1.0 at age 0 to 0.2 at age 11. At step 0, tick 11 has age (0 - 11 +
        // 12) % 12 = 1 and about 0.93, while tick 1 has age 11 and 0.2; adding kTicks keeps the
        // remainder from being negative.
        c.setAlphaF(1.0 - 0.8 * age / (kTicks - 1));
        // Saved and restored around each tick, since the rotations would otherwise add up.
        p.save();
        p.rotate(360.0 * i / kTicks);
        QPainterPath tick;
        // Drawn upwards from the centre: a radius of 10 gives a tick 2 wide, from y -10 to -5.
        tick.addRoundedRect(QRectF(-tickWidth / 2, -radius_, tickWidth, tickLength), tickWidth / 2,
                            tickWidth / 2);
        p.fillPath(tick, c);
        p.restore();
    }
}

ProgressDialog::ProgressDialog(QWidget* parent) : ProgressDialog(QColor::fromRgba(origin_style::progress::boxFill), parent) {}

ProgressDialog::ProgressDialog(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ActivityIndicator(origin_style::progress::indicatorRadius, this), 0, Qt::AlignCenter);
    setFixedSize(sizeHint());
}

QSize ProgressDialog::sizeHint() const
{
    const int side = int(origin_style::progress::boxSize);
    return QSize(side, side);
}

void ProgressDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), origin_style::progress::cornerRadius,
                       origin_style::progress::cornerRadius);
    p.fillPath(box, fill_);
}

QPointer<engine::Route> ProgressDialog::show(QWidget* context)
{
    // The handle is null when `context` has no navigator, and becomes null once the route is
    // destroyed, so callers test it before closing.
    return origin_layout::openDialog(new ProgressDialog, context, false);
}
