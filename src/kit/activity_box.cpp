/*
 * Draws the waiting box and its turning indicator, and opens the box as a modal route. The box
 * paints only its rounded fill; the indicator is a child centred by a layout, and its own timer
 * advances a step and asks for a repaint. The box constructors all end in the one taking a style,
 * which fixes the size from it.
 */
#include "kit/activity_box.h"

#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "kit/paint.h"

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace kit {

namespace {
constexpr int kTicks = 12;
}

ActivityIndicator::ActivityIndicator(qreal radius, int frameMs, QWidget* parent)
    : QWidget(parent), radius_(radius), timer_(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
    timer_->setInterval(frameMs);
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
        // Alpha falls evenly with age, from 1.0 at age 0 to 0.2 at age 11. With step_ 3, tick 3
        // has age 0, tick 2 has age 1 (about 0.93) and tick 4, next to light up, has age 11.
        c.setAlphaF(1.0 - 0.8 * age / (kTicks - 1));
        p.save();
        // Turns 30 degrees a tick around the centre set by translate(), so one upright rectangle
        // at the top serves for every tick; save and restore keep the turns from adding up.
        p.rotate(360.0 * i / kTicks);
        fillRounded(p, QRectF(-tickWidth / 2, -radius_, tickWidth, tickLength), tickWidth / 2, c);
        p.restore();
    }
}

ActivityBox::ActivityBox(QWidget* parent) : ActivityBox(layoutKit().styles().activityBox, parent) {}

ActivityBox::ActivityBox(const QColor& fill, QWidget* parent)
    : ActivityBox(variant(layoutKit().styles().activityBox, [&fill](ActivityBoxStyle& s) { s.fill = fill; }), parent)
{
}

ActivityBox::ActivityBox(ActivityBoxStyle style, QWidget* parent) : QWidget(parent), style_(std::move(style))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ActivityIndicator(style_.indicatorRadius, style_.frameMs, this), 0, Qt::AlignCenter);
    setFixedSize(sizeHint());
}

QSize ActivityBox::sizeHint() const
{
    const int side = int(style_.side);
    return QSize(side, side);
}

void ActivityBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, rect(), style_.radius, style_.fill);
}

QPointer<engine::Route> ActivityBox::show(QWidget* context)
{
    // Built before the navigator is looked up and without a parent, so the early return has to
    // delete it. The caller then gets a null handle.
    auto* box = new ActivityBox;
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator) {
        delete box;
        return nullptr;
    }
    engine::Route::ModalOptions options;
    options.barrierColor = box->style_.barrier;
    options.barrierDismissible = false;
    options.backDismissible = false;
    return navigator->openModal(box, options);
}

}  // namespace kit
