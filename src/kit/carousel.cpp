/*
 * Shows one page at a time and slides to a neighbour, with current_, incoming_, direction_ and
 * progress_ describing the turn and place() deriving the geometry from them. The PageCycle decides
 * which page is due: its currentChanged reaches onCycle(), which calls turnTo() to run the
 * animation, and settle() completes it. Steps and drags also go through the cycle, so its interval
 * restarts from the page the player chose. For those, draggedTo_ marks the expected page, so that
 * onCycle() keeps the player's direction.
 */
#include "kit/carousel.h"

#include "kit/on_screen.h"
#include "kit/page_cycle.h"
#include "kit/shapes.h"

#include <QApplication>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVariantAnimation>

namespace kit {

namespace {

// A page dragged this far along the axis takes the place on release; less, it slides back.
constexpr qreal kTakeOver = 0.25;

// The curve starts at (0, 0) by itself; the end point must be (1, 1) for an easing to finish at
// its full value.
QEasingCurve bezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1.0, 1.0));
    return curve;
}

QEasingCurve curveOf(Carousel::Settings::Curve curve)
{
    switch (curve) {
    case Carousel::Settings::Curve::ease:
        return bezier(QPointF(0.25, 0.1), QPointF(0.25, 1.0));
    case Carousel::Settings::Curve::fastOutSlowIn:
        break;
    }
    return bezier(QPointF(0.4, 0.0), QPointF(0.2, 1.0));
}

// The arrows and the dots over the pages; taps go through it to the carousel.
class ControlsOverlay : public QWidget {
public:
    explicit ControlsOverlay(Carousel* carousel) : QWidget(carousel), carousel_(carousel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const Carousel::Settings::Controls& look = carousel_->settings().controls;
        const int n = carousel_->count();
        if (n == 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(look.color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The same rectangles decide in mouseReleaseEvent() whether a tap hit an arrow, so drawing
        // and tapping stay together.
        for (const auto& [box, back] : {std::pair{carousel_->backArrowRect(), true},
                                        std::pair{carousel_->forwardArrowRect(), false}}) {
            // A box of 40 by 40 leaves a chevron 16 wide and 24 high.
            const QRectF r = QRectF(box).adjusted(box.width() * 0.3, box.height() * 0.2, -box.width() * 0.3,
                                                  -box.height() * 0.2);
            p.drawPath(chevron(r, back));
        }
        p.setPen(Qt::NoPen);
        // Five dots of 8 with gaps of 6 make a row of 64, which in a width of 300 starts at 118.
        const int row = n * look.dotSize + (n - 1) * look.dotGap;
        const int y = height() - look.dotsBottom - look.dotSize;
        for (int i = 0; i < n; ++i) {
            // current() changes when a turn settles, so the mark moves to the next dot at the end
            // of the turn.
            p.setBrush(i == carousel_->current() ? look.color : look.otherDots);
            p.drawEllipse(QRectF((width() - row) / 2.0 + i * (look.dotSize + look.dotGap), y, look.dotSize, look.dotSize));
        }
    }

private:
    Carousel* carousel_;
};

}  // namespace

Carousel::Carousel(Settings settings, engine::Clock& clock, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      cycle_(new PageCycle(0, settings.intervalMs, clock, this)),
      turn_(new QVariantAnimation(this))
{
    turn_->setStartValue(0.0);
    turn_->setEndValue(1.0);
    turn_->setDuration(settings_.transitionMs);
    turn_->setEasingCurve(curveOf(settings_.curve));
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toReal();
        place();
    });
    connect(turn_, &QVariantAnimation::finished, this, [this] {
        // A turn stopped part-way does not finish, so whoever stops one must settle it or start
        // another.
        if (incoming_ >= 0)
            settle(incoming_);
    });
    connect(cycle_, &PageCycle::currentChanged, this, &Carousel::onCycle);
    // The automatic turns wait while the carousel cannot be seen (under a page or a dialog, in a
    // minimised window); a turn under way ends where it was going.
    onScreen_ = new OnScreen(this, [this](bool onScreen) {
        play(onScreen);
        // While the player holds the carousel, the incoming page belongs to the drag and its
        // release decides.
        if (!onScreen && incoming_ >= 0 && !pressed_)
            settle(incoming_);
    });
    setCursor(Qt::PointingHandCursor);
    if (settings_.controls.shown) {
        controls_ = new ControlsOverlay(this);
        connect(this, &Carousel::currentChanged, controls_, qOverload<>(&QWidget::update));
    }
}

Carousel::~Carousel() = default;

void Carousel::setPages(const QList<QWidget*>& pages)
{
    turn_->stop();
    // The carousel owns its pages: one from the old set must not be in the new list. The animation
    // is stopped first so that it places no deleted page.
    qDeleteAll(pages_);
    pages_ = pages;
    for (QWidget* page : pages_) {
        page->setParent(this);
        // Taps and drags are the carousel's.
        page->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    current_ = 0;
    incoming_ = -1;
    progress_ = 0;
    draggedTo_ = -1;
    {
        // The new set starts on its first page without a turn to it.
        const QSignalBlocker quiet(cycle_);
        cycle_->setCount(count());
    }
    place();
    if (controls_) {
        // Pages just parented lie above the older overlay and would cover the arrows and dots.
        controls_->raise();
        controls_->update();
    }
    // Only a request: play() still declines when the carousel is off screen, held, or stopped by
    // an earlier interaction.
    play(true);
}

bool Carousel::isPlaying() const
{
    return cycle_->running() && count() > 1;
}

QVariantAnimation* Carousel::transition() const
{
    return turn_->state() == QAbstractAnimation::Running ? turn_ : nullptr;
}

int Carousel::pageForCycle(int cycleIndex) const
{
    const int n = count();
    if (n == 0)
        return 0;
    // Reversed with five pages, cycle indexes 0, 1, 2, 3, 4 show pages 0, 4, 3, 2, 1. The
    // remainder keeps index 0 on page 0 instead of 5.
    return settings_.reverse ? (n - cycleIndex) % n : cycleIndex;
}

int Carousel::cycleIndexFor(int page) const
{
    // The same mapping both ways: reversing the order is its own inverse.
    return pageForCycle(page);
}

void Carousel::advance()
{
    cycle_->next();
}

void Carousel::stepForward()
{
    step(1);
}

void Carousel::stepBack()
{
    step(-1);
}

void Carousel::step(int direction)
{
    const int n = count();
    if (n < 2)
        return;
    interact();
    // Ends a running turn first, so that the step counts from the page it was going to.
    if (incoming_ >= 0)
        settle(incoming_);
    // Adding n keeps the value from going negative: back from page 0 of 5 is 4.
    const int target = (current_ + direction + n) % n;
    // The cycle follows the page asked for; its change runs the turn, from the side of the step.
    draggedTo_ = target;
    // Set before show(), whose signal runs onCycle() before it returns and reads both fields.
    direction_ = direction;
    cycle_->show(cycleIndexFor(target));
    // Still set means the cycle did not report a change to this page, so the turn is started here.
    if (draggedTo_ >= 0) {
        draggedTo_ = -1;
        turnTo(target, direction);
    }
}

QRect Carousel::backArrowRect() const
{
    const Settings::Controls& c = settings_.controls;
    // An empty rectangle contains no point, so without controls a tap there counts as a tap on the
    // page.
    if (!c.shown)
        return {};
    return QRect(c.arrowPadding, (height() - c.arrowSize) / 2, c.arrowSize, c.arrowSize);
}

QRect Carousel::forwardArrowRect() const
{
    const Settings::Controls& c = settings_.controls;
    if (!c.shown)
        return {};
    return QRect(width() - c.arrowPadding - c.arrowSize, (height() - c.arrowSize) / 2, c.arrowSize, c.arrowSize);
}

void Carousel::interact()
{
    if (!settings_.stopOnInteraction)
        return;
    // Unlike the pause while a finger is down, this lasts: play() refuses to start the cycle while
    // it is set.
    interacted_ = true;
    cycle_->stop();
}

void Carousel::onCycle(int cycleIndex)
{
    const int page = pageForCycle(cycleIndex);
    // A page the player asked for comes from the side of the gesture. The direction cannot be told
    // from the index: with two pages the same one lies both ahead and behind.
    if (page == draggedTo_) {
        draggedTo_ = -1;
        turnTo(page, direction_);
        return;
    }
    turnTo(page, settings_.reverse ? -1 : 1);
}

void Carousel::turnTo(int index, int direction)
{
    if (index < 0 || index >= count())
        return;
    // A drag released towards this page goes on from its progress_ instead of jumping back to the
    // start.
    const bool continuingDrag = index == incoming_ && direction == direction_ && progress_ > 0;
    if (!continuingDrag) {
        // A turn still running ends where it was going before the next one starts.
        if (incoming_ >= 0 && incoming_ != index)
            settle(incoming_);
        if (index == current_)
            return;
        progress_ = 0;
    }
    turn_->stop();
    incoming_ = index;
    direction_ = direction;
    turn_->setStartValue(progress_);
    // Only the rest of the way is timed: a drag left at 0.4 of a 500 ms transition takes another
    // 300 ms. At least 1, for a page dragged all the way.
    turn_->setDuration(qMax(1, qRound(settings_.transitionMs * (1.0 - progress_))));
    turn_->start();
}

// Given the incoming page it completes the turn; given current_ it drops the turn without a
// signal. The fields are reset before the signal goes out, so a handler that asks for another page
// finds the carousel at rest.
void Carousel::settle(int index)
{
    turn_->stop();
    const bool changed = index != current_;
    current_ = index;
    incoming_ = -1;
    progress_ = 0;
    place();
    if (changed)
        emit currentChanged(current_);
}

void Carousel::place()
{
    const bool horizontal = settings_.orientation == Qt::Horizontal;
    const int extent = horizontal ? width() : height();
    for (int i = 0; i < pages_.size(); ++i) {
        QWidget* page = pages_[i];
        qreal offset = 0;
        qreal away = 0;  // how far from the centre the page is, 0 to 1
        // In a width of 400, at progress_ 0.25 and direction_ 1, the current page is moved by -100
        // and the incoming one by 300. With an enlargeFactor of 0.2 they are drawn at 0.95 and
        // 0.85 of full size.
        if (i == current_) {
            offset = -progress_ * extent * direction_;
            away = progress_;
        } else if (i == incoming_) {
            offset = (1.0 - progress_) * extent * direction_;
            away = 1.0 - progress_;
        } else {
            page->hide();
            continue;
        }
        const qreal scale = 1.0 - settings_.enlargeFactor * away;
        const QSizeF size(width() * scale, height() * scale);
        QPointF centre(width() / 2.0, height() / 2.0);
        if (horizontal)
            centre.rx() += offset;
        else
            centre.ry() += offset;
        page->setGeometry(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                 size.height())
                              .toRect());
        page->show();
    }
}

void Carousel::play(bool on)
{
    // Every condition is checked at each call, so callers can ask for a start without knowing why
    // the cycle was stopped.
    if (on && onScreen_->isOnScreen() && !pressed_ && !interacted_)
        cycle_->start();
    else
        cycle_->stop();
}

void Carousel::resizeEvent(QResizeEvent*)
{
    place();
    if (controls_)
        controls_->setGeometry(rect());
}

void Carousel::showEvent(QShowEvent*)
{
    play(true);
}

void Carousel::hideEvent(QHideEvent*)
{
    play(false);
    // The turn is completed at once, so the carousel is at rest when it is shown again.
    if (incoming_ >= 0)
        settle(incoming_);
}

void Carousel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    dragged_ = false;
    pressPos_ = event->position().toPoint();
    interact();
    // The cycle waits while the carousel is held even where interaction does not stop it for good.
    play(false);
}

void Carousel::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || count() < 2)
        return;
    const bool horizontal = settings_.orientation == Qt::Horizontal;
    const QPoint delta = event->position().toPoint() - pressPos_;
    const int along = horizontal ? delta.x() : delta.y();
    if (!dragged_ && qAbs(along) < QApplication::startDragDistance())
        return;
    // A turn still running at the press goes on until the drag begins; it then ends on its page,
    // and the drag starts from there.
    if (!dragged_ && incoming_ >= 0)
        settle(incoming_);
    dragged_ = true;
    turn_->stop();
    const int n = count();
    // Dragged towards the start, the next page comes in from the end side, and the other way.
    direction_ = along < 0 ? 1 : -1;
    // Worked out anew on each move, so pulling back past the press point brings in the page on the
    // other side.
    incoming_ = (current_ + direction_ + n) % n;
    const int extent = qMax(1, horizontal ? width() : height());
    // Dragging 120 along a width of 400 gives 0.3. The cap at 1 means one drag turns one page at
    // most.
    progress_ = qBound(0.0, qAbs(along) / qreal(extent), 1.0);
    place();
}

void Carousel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    // Cleared before the calls to play() below, which does not start the cycle while a press is
    // held.
    pressed_ = false;
    if (!dragged_) {
        play(true);
        const QPoint at = event->position().toPoint();
        // The arrows lie over the page, so they are tried first; a release outside the carousel is
        // no tap.
        if (backArrowRect().contains(at))
            stepBack();
        else if (forwardArrowRect().contains(at))
            stepForward();
        else if (rect().contains(at) && count() > 0)
            emit tapped(current_);
        return;
    }
    dragged_ = false;
    if (progress_ >= kTakeOver && incoming_ >= 0) {
        // Must be set before show(), so that onCycle() recognises the page and keeps the direction
        // of the drag.
        draggedTo_ = incoming_;
        // The cycle follows the page the player chose and waits a whole interval before the
        // next turn; its change finishes the turn from where the drag left it.
        cycle_->show(cycleIndexFor(incoming_));
        if (draggedTo_ >= 0) {
            // The cycle was on that page already (nothing changed there): finish here.
            const int target = draggedTo_;
            draggedTo_ = -1;
            turnTo(target, direction_);
        }
    } else {
        // Too short a drag: the incoming page is hidden again, and as current_ stays the same no
        // change is reported.
        settle(current_);
    }
    play(true);
}

}  // namespace kit
