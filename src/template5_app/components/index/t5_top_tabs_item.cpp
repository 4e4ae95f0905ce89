/*
 * Draws one hall picture that can be tapped and, on the selected tab, a ring and an endless change
 * of scale. The constructor decides once whether there is an animation; after that the on-screen
 * watcher starts, pauses and resumes it through breathe(). Each animation step stores the scale
 * and asks for a repaint, and paintEvent() applies it.
 */
#include "template5_app/components/index/t5_top_tabs_item.h"

#include "engine/asset_paint.h"
#include "kit/on_screen.h"
#include "template5_app/t5_style.h"
#include "util/layout_util.h"

#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

T5TopTabsItem::T5TopTabsItem(bool selected, TopGameCatagory catagory, std::function<void()> onTap, QWidget* parent)
    : kit::Tappable<QWidget>(std::move(onTap), parent), selected_(selected), catagory_(std::move(catagory))
{
    // Reads the member, since the parameter of nearly the same name has already been moved from.
    // Returning here leaves pulse_ and onScreen_ null.
    if (catagory_.code.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }
    if (selected_) {
        const auto& st = t5Styles().hallTabs;
        // A slow breath in size after a short rest, without end.
        pulse_ = new QVariantAnimation(this);
        pulse_->setStartValue(1.0);
        pulse_->setKeyValueAt(0.5, st.pulseScale);
        pulse_->setEndValue(1.0);
        pulse_->setDuration(st.pulseMs);
        pulse_->setLoopCount(-1);
        connect(pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            scale_ = value.toReal();
            update();
        });
        // It breathes while the tab can be seen, and holds its breath otherwise.
        onScreen_ = new kit::OnScreen(this, [this](bool onScreen) { breathe(onScreen); });
    }
}

void T5TopTabsItem::breathe(bool onScreen)
{
    // Called by the watcher alone, which is created after pulse_, so pulse_ needs no null check.
    if (!onScreen) {
        if (pulse_->state() == QAbstractAnimation::Running)
            pulse_->pause();
    } else if (pulse_->state() == QAbstractAnimation::Paused) {
        pulse_->resume();
    } else if (pulse_->state() == QAbstractAnimation::Stopped) {
        // The first breath after the short rest, if the tab is still in sight then.
        QTimer::singleShot(t5Styles().hallTabs.pulseDelayMs, pulse_, [this] {
            // Both conditions are tested again because the tab may have left the screen during the
            // delay, or come back and queued a second shot after the first one started the
            // animation. With pulse_ as context, a pending shot dies with it.
            if (onScreen_->isOnScreen() && pulse_->state() == QAbstractAnimation::Stopped)
                pulse_->start();
        });
    }
}

int T5TopTabsItem::boxWidth(int screenWidth)
{
    const auto& st = t5Styles().hallTabs;
    const qreal fifth = screenWidth / 5.0;
    // With the header's figures, a 400-wide screen has a fifth of 80 and gives 60, while 500 has a
    // fifth of 100 and gives the full 70. The lower bound keeps a very narrow screen from yielding
    // a negative size.
    return fifth > st.tabFifthAbove ? st.tabWidth : qMax(0, qRound(fifth - st.tabFifthLess));
}

QString T5TopTabsItem::asset(const QString& code)
{
    return QLatin1String(t5Styles().hallTabs.tabAssetPrefix) + code + QStringLiteral(".png");
}

bool T5TopTabsItem::isPulsing() const
{
    return pulse_ != nullptr;
}

QSize T5TopTabsItem::sizeHint() const
{
    if (catagory_.code.isEmpty())
        return {0, 0};
    const int side = boxWidth(layout_util::screenWidth(this));
    return {side, side};
}

void T5TopTabsItem::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The size follows the screen's width, so it is worked out again at every show.
    setFixedSize(sizeHint());
}

void T5TopTabsItem::paintEvent(QPaintEvent*)
{
    if (catagory_.code.isEmpty())
        return;
    const auto& st = t5Styles().hallTabs;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = QRectF(rect()).adjusted(st.tabMargin, st.tabMargin, -st.tabMargin, -st.tabMargin);
    if (selected_) {
        // In the margin around the picture, so the pictures keep their size and place.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so the path moves in by half the pen's width; otherwise
        // the ring's outer half would be cut off at the widget's edge.
        const qreal half = st.chosenRingWidth / 2;
        p.setPen(QPen(st.chosenRing, st.chosenRingWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), st.chosenRingRadius, st.chosenRingRadius);
        p.restore();
    }
    // Scales about the box's centre; without the two shifts the picture would grow away from the
    // top left corner.
    p.translate(box.center());
    p.scale(scale_, scale_);
    p.translate(-box.center());
    engine::assets::paintCentred(p, asset(catagory_.code), box);
}
