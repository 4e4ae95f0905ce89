// How the kit's list scrolls as a phone list does: dragged, flicked, or turned by the wheel, with
// a thin bar while it moves.

#include "kit/list_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// A flick slows down evenly at this rate (pixels per ms, per ms): a fast flick of 3 px/ms runs
// about a second and 1,500 pixels.
constexpr qreal kFlickDeceleration = 0.003;
constexpr qreal kFlickMinSpeed = 0.15;  // slower releases just stop
constexpr qreal kFlickMaxSpeed = 8.0;
constexpr qint64 kVelocityWindowMs = 80;
// A view that snaps glides at most half a line onto the nearest one in this time.
constexpr int kGlideMs = 120;
// A wheel's notch, in the units of QWheelEvent::angleDelta.
constexpr int kNotch = 120;

}  // namespace

// ---- the bar -------------------------------------------------------------------------------

QRect ListView::barStrip() const
{
    const ScrollBarStyle& bar = style_.scrollBar;
    if (bar.width <= 0 || !scrollsItself_)
        return {};
    const int w = bar.width + 2 * bar.margin;
    return QRect(viewport()->width() - w, 0, w, viewport()->height());
}

void ListView::paintBar(QPainter& painter)
{
    const ScrollBarStyle& bar = style_.scrollBar;
    const int content = contentHeight();
    const int h = viewport()->height();
    if (!barShown_ || bar.width <= 0 || !scrollsItself_ || content <= h)
        return;
    const QRectF groove(viewport()->width() - bar.margin - bar.width, bar.margin, bar.width, h - 2 * bar.margin);
    const qreal length = std::max<qreal>(std::min<qreal>(bar.minHandle, groove.height()),
                                         groove.height() * h / content);
    const int range = std::max(1, content - h);
    const qreal top = groove.top() + (groove.height() - length) * std::clamp(verticalOffset(), 0, range) / range;
    const qreal radius = bar.width / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (bar.groove.alpha() > 0) {
        painter.setBrush(bar.groove);
        painter.drawRoundedRect(groove, radius, radius);
    }
    painter.setBrush(bar.handle);
    painter.drawRoundedRect(QRectF(groove.left(), top, bar.width, length), radius, radius);
}

void ListView::showBar()
{
    if (style_.scrollBar.width <= 0 || !scrollsItself_)
        return;
    if (!barShown_) {
        barShown_ = true;
        viewport()->update(barStrip());
    }
    if (style_.hideBarAfterMs >= 0)
        barTimer_->start(style_.hideBarAfterMs);
}

// ---- scrolling -----------------------------------------------------------------------------

void ListView::setOffset(int y)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(std::clamp(y, bar->minimum(), bar->maximum()));
}

void ListView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    if (dy == 0)
        return;
    const QRect strip = barStrip();
    if (strip.isEmpty()) {
        viewport()->scroll(0, dy);
    } else {
        // The bar stays where it is: only the items move, and the bar's strip is drawn again.
        viewport()->scroll(0, dy, viewport()->rect().adjusted(0, 0, -strip.width(), 0));
        viewport()->update(strip);
    }
    if (!restoringAnchor_) {
        const QPair<int, int> rows = visibleRows();
        anchorRow_ = rows.first;
        if (anchorRow_ >= 0) {
            const int line = anchorRow_ / lines_.columns;
            const int h = std::max(1, lineHeight(line));
            anchorFraction_ = qreal(verticalOffset() - lineTop(line)) / h;
        }
    }
    showBar();
    noteVisibleRows();
}

void ListView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    relayout();
}

void ListView::wheelEvent(QWheelEvent* event)
{
    if (!scrollsItself_) {
        event->ignore();  // the page around scrolls
        return;
    }
    stopFlick();
    if (snapsToLines_) {
        stepLinesByWheel(event);
        return;
    }
    QAbstractItemView::wheelEvent(event);
    emit cameToRest();
}

void ListView::stepLinesByWheel(QWheelEvent* event)
{
    const int units = event->angleDelta().y();
    if (units == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // A fine wheel or a touch pad turns a fraction of a notch at a time: the fractions add up to
    // whole lines, and a turn back starts afresh.
    if ((wheelUnits_ > 0) != (units > 0))
        wheelUnits_ = 0;
    wheelUnits_ += units;
    const int perLine = std::max(1, kNotch / std::max(1, QApplication::wheelScrollLines()));
    const int lines = wheelUnits_ / perLine;
    wheelUnits_ -= lines * perLine;
    if (lines == 0 || lines_.count == 0)
        return;
    // Turned away from the user (a positive angle) the content comes down: earlier lines.
    const int line = std::clamp(lineRestingAt(restingOffset(verticalOffset())) - lines, 0, lines_.count - 1);
    setOffset(restingOffset(lineTop(line) - style_.padding.top()));
    emit cameToRest();
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool caught = isFlicking();
    stopFlick();
    pressed_ = true;
    dragging_ = false;
    caughtFlick_ = caught;
    wheelUnits_ = 0;
    pressPos_ = event->position().toPoint();
    pressOffset_ = verticalOffset();
    // A tap that stops a flick only stops it.
    pressIndex_ = caught ? QPersistentModelIndex() : QPersistentModelIndex(indexAt(pressPos_));
    samples_.clear();
    samples_.push_back({qint64(event->timestamp()), pressPos_.y()});
    event->accept();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);  // a quick second tap is another tap
}

void ListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int dy = pos.y() - pressPos_.y();
    if (!dragging_ && std::abs(dy) >= QApplication::startDragDistance()) {
        // A drag is no tap, also over a view that leaves the scrolling to the page around it.
        dragging_ = scrollsItself_;
        pressIndex_ = QPersistentModelIndex();
    }
    if (dragging_) {
        setOffset(pressOffset_ - dy);
        const qint64 now = qint64(event->timestamp());
        samples_.push_back({now, pos.y()});
        while (samples_.size() > 2 && now - samples_.front().ms > kVelocityWindowMs)
            samples_.erase(samples_.begin());
    }
    event->accept();
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = false;
    const QPoint pos = event->position().toPoint();
    if (dragging_) {
        dragging_ = false;
        const qint64 now = qint64(event->timestamp());
        samples_.push_back({now, pos.y()});
        while (samples_.size() > 2 && now - samples_.front().ms > kVelocityWindowMs)
            samples_.erase(samples_.begin());
        const Sample& first = samples_.front();
        const Sample& last = samples_.back();
        const qint64 dt = last.ms - first.ms;
        if (!(style_.kinetic && dt > 0 && startFlick(-qreal(last.y - first.y) / dt)))
            comeToRest();
    } else if (caughtFlick_) {
        // A press that only caught a flick leaves the view where it was caught.
        comeToRest();
    } else if (pressIndex_.isValid() && indexAt(pos) == QModelIndex(pressIndex_)) {
        const QModelIndex index = pressIndex_;
        pressIndex_ = QPersistentModelIndex();
        // A control the delegate draws inside its item (a copy button) takes its own tap.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        option.index = index;
        option.widget = this;
        QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
        if (!delegate || !delegate->editorEvent(event, model(), option, index))
            emit tapped(index);
    }
    event->accept();
}

bool ListView::startFlick(qreal speed)
{
    if (std::abs(speed) < kFlickMinSpeed)
        return false;
    speed = std::clamp(speed, -kFlickMaxSpeed, kFlickMaxSpeed);
    const qreal distance = speed * speed / (2 * kFlickDeceleration);
    const int duration = int(std::abs(speed) / kFlickDeceleration);
    const int from = verticalOffset();
    // A view that snaps flies to the line nearest where the flick would have stopped.
    const int to = restingOffset(from + int(std::copysign(distance, speed)));
    if (to == from)
        return false;
    glideTo(to, duration);
    return true;
}

void ListView::comeToRest()
{
    glideTo(restingOffset(verticalOffset()), kGlideMs);
}

void ListView::glideTo(int y, int durationMs)
{
    const int from = verticalOffset();
    if (y == from) {
        emit cameToRest();
        return;
    }
    if (!flick_) {
        flick_ = new QVariantAnimation(this);
        // Even deceleration: the distance covered follows 1 - (1 - t)^2.
        flick_->setEasingCurve(QEasingCurve::OutQuad);
        connect(flick_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            setOffset(v.toInt());
        });
        // Only a run to its end: one stopped by a press comes to rest when the press ends.
        connect(flick_, &QVariantAnimation::finished, this, &ListView::cameToRest);
    }
    flick_->stop();
    flick_->setStartValue(from);
    flick_->setEndValue(y);
    flick_->setDuration(std::max(1, durationMs));
    flick_->start();
}

void ListView::settle()
{
    if (!isFlicking())
        return;
    stopFlick();
    setOffset(restingOffset(verticalOffset()));
    emit cameToRest();
}

void ListView::setSnapsToLines(bool snaps)
{
    snapsToLines_ = snaps;
    wheelUnits_ = 0;
}

int ListView::restingOffset(int y) const
{
    const int last = verticalScrollBar()->maximum();
    y = std::clamp(y, 0, last);
    if (!snapsToLines_ || lines_.count == 0)
        return y;
    // The line at the top edge, the one before and the one after it, and the content's last
    // place (a last line that cannot reach the top edge rests at the foot).
    int best = last;
    const int top = style_.padding.top();
    const int line = std::min(firstLineEndingAfter(y + top), lines_.count - 1);
    for (int candidate = std::max(0, line - 1); candidate <= std::min(line + 1, lines_.count - 1); ++candidate) {
        const int place = std::clamp(lineTop(candidate) - top, 0, last);
        if (std::abs(place - y) < std::abs(best - y))
            best = place;
    }
    return best;
}

int ListView::lineRestingAt(int y) const
{
    if (lines_.count == 0)
        return 0;
    const int line = std::min(firstLineEndingAfter(y + style_.padding.top()), lines_.count - 1);
    return lineTop(line) - style_.padding.top() > y ? std::max(0, line - 1) : line;
}

void ListView::stopFlick()
{
    if (flick_)
        flick_->stop();
}

bool ListView::isFlicking() const
{
    return flick_ && flick_->state() == QAbstractAnimation::Running;
}

}  // namespace kit
