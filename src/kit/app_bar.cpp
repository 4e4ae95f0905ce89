/*
 * Lays out a page's title bar between two slots of equal width, and draws its back arrow and
 * shadow. Whether the back control shows is worked out afresh in refreshBackControl(), which runs
 * when the bar is shown, when the leading control changes and when the navigator's stack changes.
 * fitSlots() has to follow a change of either slot's content, or the title goes off centre. The
 * shadow is a separate widget in the bar's parent, kept in place by an event filter on the bar.
 */
#include "kit/app_bar.h"

#include "engine/navigator.h"
#include "util/route_util.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kit {

// Points are fractions of half the size around the centre of the box, so the box only places the
// arrow and does not scale it. The painter's pen, brush and antialiasing stay changed afterwards.
void drawArrow(QPainter& p, const QRectF& box, qreal size, bool up, const QColor& colour)
{
    const qreal half = size / 2;
    const QPointF c = box.center();
    QPainterPath path;
    if (up) {
        path.moveTo(c.x() - half * 0.6, c.y() - half * 0.05);
        path.lineTo(c.x(), c.y() - half * 0.65);
        path.lineTo(c.x() + half * 0.6, c.y() - half * 0.05);
        // Starts a second stroke, the shaft, slightly below the tip so that it runs into the head.
        path.moveTo(c.x(), c.y() - half * 0.6);
        path.lineTo(c.x(), c.y() + half * 0.65);
    } else {
        // For size 20 the chevron runs from 3 right and 6 above the centre, through 3 left of it,
        // to 3 right and 6 below.
        path.moveTo(c.x() + half * 0.3, c.y() - half * 0.6);
        path.lineTo(c.x() - half * 0.3, c.y());
        path.lineTo(c.x() + half * 0.3, c.y() + half * 0.6);
    }
    p.setRenderHint(QPainter::Antialiasing);
    // A tenth of the size, but at least 2: size 30 gives 3, size 16 gives 2.
    p.setPen(QPen(colour, qMax<qreal>(2, size / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// An arrow that closes the route of the bar it stands on, or does what the page asks instead.
class AppBar::BackControl : public QAbstractButton {
public:
    BackControl(const AppBarStyle& style, AppBar* bar, QWidget* parent) : QAbstractButton(parent), style_(style)
    {
        setFixedSize(style.height, style.height);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("back"));
        // The route is looked up at the click, not at construction, when the bar may not stand on
        // a route yet.
        connect(this, &QAbstractButton::clicked, this, [this, bar] {
            if (action_) {
                action_();
                return;
            }
            if (engine::Route* route = route_util::routeOf(bar))
                route->close();
        });
    }

    // Empty means that a click closes the route.
    std::function<void()> action_;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawArrow(p, QRectF(rect()), style_.backSize, false, style_.back);
    }

private:
    AppBarStyle style_;
};

namespace {

// A bar's shadow: a strip under the bar, over its siblings, that takes no taps.
class ShadowStrip : public QWidget {
public:
    ShadowStrip(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient fade(0, 0, 0, height());
        QColor end = colour_;
        end.setAlpha(0);
        fade.setColorAt(0, colour_);
        fade.setColorAt(1, end);
        p.fillRect(rect(), fade);
    }

private:
    QColor colour_;
};

// Keeps the strip in the bar's parent, under the bar, as long as the bar lives (the bar may get
// its parent after it was made).
class ShadowCaster : public QObject {
public:
    // A child of the bar, so it goes when the bar goes. Placing at once covers a bar that already
    // has its parent; later changes come through the event filter.
    ShadowCaster(QWidget* bar, const QColor& colour, int height) : QObject(bar), bar_(bar), colour_(colour), height_(height)
    {
        bar->installEventFilter(this);
        place();
    }
    // The strip belongs to the bar's parent, so it would outlive a bar deleted alone. When the
    // parent has deleted the strip first, the QPointer is null and this does nothing.
    ~ShadowCaster() override { delete strip_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == bar_) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange:
                place();
                break;
            default:
                break;
            }
        }
        // The event is only observed; the bar still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        QWidget* parent = bar_->parentWidget();
        // Without a parent there is nowhere to put the strip; the ParentChange event brings the
        // bar back here once it has one.
        if (!parent || bar_->isWindow())
            return;
        if (!strip_)
            strip_ = new ShadowStrip(colour_, parent);
        else if (strip_->parentWidget() != parent)
            strip_->setParent(parent);
        // In the parent's coordinates: a bar at y 0 of height 56 with a shadow of 4 puts the strip
        // at y 56, 4 high.
        strip_->setGeometry(bar_->x(), bar_->y() + bar_->height(), bar_->width(), height_);
        strip_->setVisible(bar_->isVisible());
        // Over the siblings laid after the bar (the page's body).
        strip_->raise();
    }

    QWidget* bar_;
    QPointer<QWidget> strip_;
    QColor colour_;
    int height_;
};

}  // namespace

void castShadow(QWidget* bar, const QColor& colour, int height)
{
    // A fully transparent colour or a height of 0 means no shadow, and then no filter is
    // installed. The caster is owned by the bar, hence no handle is kept.
    if (colour.alpha() > 0 && height > 0)
        new ShadowCaster(bar, colour, height);
}

AppBar::AppBar(const AppBarStyle& style, const QString& title, QWidget* parent) : QWidget(parent), style_(style)
{
    setFixedHeight(style.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Slots of the same width at both ends keep the title centred whether or not they hold
    // anything.
    lead_ = new QWidget(this);
    auto* leadRow = new QHBoxLayout(lead_);
    leadRow->setContentsMargins(0, 0, 0, 0);
    // Always a BackControl, which the cast in setBackAction() relies on.
    back_ = new BackControl(style, this, lead_);
    back_->hide();
    leadRow->addWidget(back_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    title_ = new QLabel(title, this);
    title_->setAlignment(Qt::AlignCenter);
    title_->setContentsMargins(style.titlePadding, style.titlePadding, style.titlePadding, style.titlePadding);
    applyText(title_, style.title);
    trail_ = new QWidget(this);
    auto* trailRow = new QHBoxLayout(trail_);
    trailRow->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lead_);
    row->addWidget(title_, 1);
    row->addWidget(trail_);
    fitSlots();
    castShadow(this, style.shadow, style.shadowHeight);
}

AppBar::~AppBar() = default;

void AppBar::setTitle(const QString& title) { title_->setText(title); }

QString AppBar::title() const { return title_->text(); }

void AppBar::fitSlots()
{
    // The wider of the two ends sets both, never less than a square of the bar's height.
    const auto wanted = [](QWidget* slot) { return slot->layout()->sizeHint().width(); };
    // The leading slot is measured only when it holds the page's own control; the back control is
    // a square of the bar's height, which the minimum covers. With a height of 56 and a trailing
    // slot that wants 90, both get 90.
    const int side = qMax(style_.height, qMax(leading_ ? wanted(lead_) : 0, wanted(trail_)));
    lead_->setFixedWidth(side);
    trail_->setFixedWidth(side);
}

// The bar owns the control and deletes the one it replaces, so a pointer to the old one must not
// be used afterwards. Null empties the slot and lets the back control return.
void AppBar::setLeading(QWidget* widget)
{
    delete leading_;
    leading_ = widget;
    if (widget) {
        widget->setParent(lead_);
        static_cast<QHBoxLayout*>(lead_->layout())->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignVCenter);
        widget->show();
    }
    // Has to come before fitSlots(): a back control still visible beside the new control would add
    // its width to what is measured.
    refreshBackControl();
    fitSlots();
}

void AppBar::setTrailing(QWidget* widget)
{
    auto* row = static_cast<QHBoxLayout*>(trail_->layout());
    // takeAt() hands the item over to the caller, and deleting a layout item does not delete its
    // widget, so both are deleted.
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (widget)
        row->addWidget(widget, 0, Qt::AlignCenter);
    fitSlots();
}

QWidget* AppBar::trailing() const
{
    QLayoutItem* item = trail_->layout()->itemAt(0);
    return item ? item->widget() : nullptr;
}

void AppBar::hideBackControl()
{
    // The flag is needed besides hide(), because the next refresh would otherwise show the control
    // again.
    backHidden_ = true;
    back_->hide();
}

// An empty function brings back closing the route.
void AppBar::setBackAction(std::function<void()> action) { static_cast<BackControl*>(back_)->action_ = std::move(action); }

void AppBar::refreshBackControl()
{
    // Only when there is a route to go back to: the routes below may go after the bar has shown
    // (a page pushed in place of all the others).
    engine::Route* route = route_util::routeOf(this);
    engine::Navigator* navigator = route ? route->navigator() : nullptr;
    // Connects once per navigator, however often this runs; when the bar has moved to another
    // navigator, the old one is let go first.
    if (navigator && watched_ != navigator) {
        if (watched_)
            disconnect(watched_, nullptr, this, nullptr);
        watched_ = navigator;
        connect(navigator, &engine::Navigator::stackChanged, this, &AppBar::refreshBackControl);
    }
    // Index 0 is the bottom route with nothing under it, and -1 a route no longer in the stack;
    // both hide the control.
    const bool over = navigator && navigator->routes().indexOf(route) > 0;
    back_->setVisible(over && !backHidden_ && !leading_);
}

QSize AppBar::sizeHint() const { return {QWidget::sizeHint().width(), style_.height}; }

void AppBar::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), style_.fill); }

void AppBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The bar may have been built before its page was put on a route, so the lookup is repeated
    // here.
    refreshBackControl();
}

}  // namespace kit
