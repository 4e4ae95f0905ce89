/*
 * Places every page from one number, position_, and turns the player's input into changes of it.
 * Each page sits in a Slot whose effect draws it smaller while it is not current_. An event filter
 * on the pager, the slots and the widgets inside them feeds press(), move() and release(). A drag
 * writes position_ directly, while setCurrent() animates it towards a page. settle() ends a turn:
 * current_ changes and currentChanged goes out there, not when the turn starts.
 */
#include "kit/card_pager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace kit {

namespace {

// Draws a widget (with its children) scaled about its centre. Taps still reach the widget where
// it stands unscaled, which for a few per cent is where the player sees it.
class ScaleEffect : public QGraphicsEffect {
public:
    explicit ScaleEffect(QObject* parent) : QGraphicsEffect(parent) {}

    void setScale(qreal scale)
    {
        if (qFuzzyCompare(scale, scale_))
            return;
        scale_ = scale;
        update();
    }
    qreal scale() const { return scale_; }

protected:
    void draw(QPainter* painter) override
    {
        // At full size the widget is drawn directly, without the detour through a pixmap.
        if (qFuzzyCompare(scale_, 1.0)) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (picture.isNull())
            return;
        const QRectF box(offset, picture.deviceIndependentSize());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // Moving the centre to the origin, scaling and moving back keeps the centre in place;
        // scaling alone would also shift the picture towards the origin.
        painter->translate(box.center());
        painter->scale(scale_, scale_);
        painter->translate(-box.center());
        painter->drawPixmap(offset, picture);
        painter->restore();
    }

private:
    qreal scale_ = 1.0;
};

// Climbs the parents from the object up to `stop`, which is not tested itself, so a label lying
// inside a button counts as the button.
bool insideButton(const QObject* object, const QWidget* stop)
{
    for (auto* w = qobject_cast<const QWidget*>(object); w && w != stop; w = w->parentWidget())
        if (qobject_cast<const QAbstractButton*>(w))
            return true;
    return false;
}

}  // namespace

// One page: the screen's widget centred in a share of the row.
class CardPager::Slot : public QWidget {
public:
    Slot(QWidget* page, QWidget* parent) : QWidget(parent), page_(page), effect_(new ScaleEffect(this))
    {
        page->setParent(this);
        page->show();
        setGraphicsEffect(effect_);
    }

    QWidget* page() const { return page_; }
    ScaleEffect* effect() const { return effect_; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // Both hints are cut to the slot before they are compared, so a page is not laid out
        // beyond its slot: a hint 300 high in a slot 260 high gives 260.
        const QSize wanted = page_->sizeHint().boundedTo(size()).expandedTo(page_->minimumSizeHint().boundedTo(size()));
        // Only a page with a Fixed horizontal policy keeps its own width and is centred; others
        // fill the slot.
        const int w = page_->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ? wanted.width() : width();
        const int h = qMin(height(), qMax(wanted.height(), page_->minimumSizeHint().height()));
        page_->setGeometry((width() - w) / 2, 0, w, h);
    }

private:
    QWidget* page_;
    ScaleEffect* effect_;
};

CardPager::CardPager(Look look, QWidget* parent) : QWidget(parent), look_(look), turn_(new QVariantAnimation(this))
{
    setFixedHeight(look_.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    turn_->setEasingCurve(QEasingCurve::OutCubic);
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toReal();
        placePages();
    });
    // The pager filters its own events too, so a press on the bare row beside a page can start a
    // drag.
    installEventFilter(this);
}

CardPager::~CardPager() = default;

// Deleting a slot deletes the page parented to it, so a page still held from the old set must not
// be in the new list.
void CardPager::setPages(const QList<QWidget*>& pages)
{
    turn_->stop();
    qDeleteAll(slots_);
    slots_.clear();
    for (QWidget* page : pages) {
        auto* slot = new Slot(page, this);
        slots_.append(slot);
        watch(slot);
        slot->show();
    }
    // With page 4 in view, a new set of two pages ends on page 1 and reports the change; an empty
    // set gives 0.
    const int kept = qBound(0, current_, qMax(0, count() - 1));
    const bool changed = kept != current_;
    current_ = kept;
    position_ = kept;
    placePages();
    if (changed)
        emit currentChanged(current_);
}

QWidget* CardPager::page(int index) const
{
    return index >= 0 && index < slots_.size() ? slots_[index]->page() : nullptr;
}

void CardPager::setCurrent(int index, bool animated)
{
    if (slots_.isEmpty())
        return;
    index = qBound(0, index, count() - 1);
    turn_->stop();
    // A hidden pager jumps to the page, as there is nobody to see the turn.
    if (!animated || !isVisible()) {
        position_ = index;
        settle(index);
        return;
    }
    turn_->setStartValue(position_);
    // Start and end must be of the same type to be interpolated, hence the qreal for an int index.
    turn_->setEndValue(qreal(index));
    turn_->setDuration(look_.turnMs);
    // The handler of an earlier turn holds that turn's index; left connected, it would settle on
    // the old page as well when this turn ends.
    disconnect(turn_, &QVariantAnimation::finished, this, nullptr);
    connect(turn_, &QVariantAnimation::finished, this, [this, index] { settle(index); });
    turn_->start();
}

void CardPager::settle(int index)
{
    position_ = index;
    const bool changed = index != current_;
    current_ = index;
    placePages();
    if (changed)
        emit currentChanged(index);
}

// Depends on current_ and not on position_, so the old page keeps its full size until the turn
// settles.
qreal CardPager::scaleOf(int index) const
{
    return index == current_ ? 1.0 : look_.sideScale;
}

// A row 400 wide with a fraction of 0.85 gives pages of 340, leaving 30 at each side for the
// neighbours. At least 1, because move() divides by it.
int CardPager::pageWidth() const
{
    return qMax(1, qRound(width() * look_.pageFraction));
}

void CardPager::placePages()
{
    const int w = pageWidth();
    const qreal left = (width() - w) / 2.0;
    for (int i = 0; i < slots_.size(); ++i) {
        Slot* slot = slots_[i];
        // In that row, with position_ at 1, page 1 stands at 30, page 0 at -310 and page 2 at 370.
        // A page wholly outside the row is hidden.
        const int x = qRound(left + (i - position_) * w);
        slot->setGeometry(x, 0, w, height());
        slot->setVisible(x + w > 0 && x < width());
        slot->effect()->setScale(scaleOf(i));
    }
}

QSize CardPager::sizeHint() const
{
    // Asks for a row in which one page comes out about 260 wide: 306 at a fraction of 0.85.
    return {qRound(260 / look_.pageFraction), look_.height};
}

QSize CardPager::minimumSizeHint() const
{
    return {0, look_.height};
}

void CardPager::mousePressEvent(QMouseEvent* event)
{
    // Takes the presses its pages leave, so the moves of a drag keep coming.
    event->accept();
}

void CardPager::resizeEvent(QResizeEvent*)
{
    placePages();
}

void CardPager::wheelEvent(QWheelEvent* event)
{
    const int across = event->angleDelta().x();
    // A vertical wheel is ignored so that a scrolling parent can have it. Sideways events during a
    // turn are dropped too, or one swipe that sends many of them would run through several pages.
    if (across == 0 || turn_->state() == QAbstractAnimation::Running) {
        event->ignore();
        return;
    }
    setCurrent(current_ + (across < 0 ? 1 : -1));
    event->accept();
}

// Covers the descendants present now; later ones come in through ChildAdded. Installing the same
// filter twice on a widget does not make it run twice.
void CardPager::watch(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

int CardPager::pageOf(const QObject* object) const
{
    for (auto* w = qobject_cast<const QWidget*>(object); w && w != this; w = w->parentWidget())
        for (int i = 0; i < slots_.size(); ++i)
            if (slots_[i] == w)
                return i;
    return -1;
}

void CardPager::press(const QPointF& global, const QObject* target)
{
    pressed_ = true;
    dragging_ = false;
    pressGlobal_ = global;
    // A drag is measured from where the pages stood at the press, which may be part-way through a
    // turn.
    pressPosition_ = position_;
    pressedPage_ = pageOf(target);
}

bool CardPager::move(const QPointF& global, QObject* target)
{
    const QPointF moved = global - pressGlobal_;
    if (!dragging_) {
        // Until the pointer has gone far enough, and at least as far sideways as up or down, the
        // move is left to the widget under it.
        if (qAbs(moved.x()) < QApplication::startDragDistance() || qAbs(moved.x()) < qAbs(moved.y()))
            return false;
        dragging_ = true;
        turn_->stop();
        // Whatever took the press lets it go without acting on it.
        if (auto* widget = qobject_cast<QWidget*>(target); widget && widget != this) {
            // The release sent below comes back through eventFilter(); the flag lets it pass to
            // the widget instead of ending the drag. Its far-off position makes a pressed button
            // see it outside itself, so it does not click.
            cancelling_ = true;
            const QPointF away(-1e5, -1e5);
            QMouseEvent letGo(QEvent::MouseButtonRelease, away, widget->mapToGlobal(away), Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &letGo);
            cancelling_ = false;
        }
    }
    const qreal overscroll = 0.15;
    // Dragging 170 to the left on pages 340 wide takes position_ from 1 to 1.5. The row can be
    // pulled 0.15 of a page past its first and last page.
    position_ = qBound(-overscroll, pressPosition_ - moved.x() / pageWidth(), count() - 1 + overscroll);
    placePages();
    return true;
}

bool CardPager::release(const QObject* target)
{
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        // A fifth of a page from where it started is enough to turn it.
        const qreal moved = position_ - pressPosition_;
        // From page 1, a release at 1.25 goes on to page 2, and one at 1.15 returns to 1. This
        // index hides the parameter of the same name.
        int target = qRound(pressPosition_);
        if (moved > 0.2)
            target = int(std::ceil(position_));
        else if (moved < -0.2)
            target = int(std::floor(position_));
        setCurrent(qBound(0, target, count() - 1));
        return true;
    }
    if (pressedPage_ >= 0 && pageOf(target) == pressedPage_ && !insideButton(target, this)) {
        const int page = pressedPage_;
        // An animated turn has only begun when tapped goes out, so current() still gives the old
        // page then; receivers should use the index sent.
        if (page != current_)
            setCurrent(page);
        emit tapped(page);
    }
    // The release is not consumed, so a button under it still gets its click.
    return false;
}

bool CardPager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()); child && watched != this)
            watch(child);
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press a child leaves passes up through its parents: the first one seen counts.
        if (mouse->button() == Qt::LeftButton && (mouse != lastPress_ || mouse->timestamp() != lastPressTime_)) {
            // Kept only for comparison, never dereferenced: the event is gone by the next press.
            // The timestamp tells a new event at the same address from the old one.
            lastPress_ = mouse;
            lastPressTime_ = mouse->timestamp();
            press(mouse->globalPosition(), watched);
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressed_ && (mouse->buttons() & Qt::LeftButton))
            return move(mouse->globalPosition(), watched);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (cancelling_ || !pressed_ || mouse->button() != Qt::LeftButton)
            break;
        return release(watched);
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kit
