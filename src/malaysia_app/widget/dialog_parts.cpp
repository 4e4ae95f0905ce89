/*
 * Holds the parts and measurements that the dialog frames share. A frame makes its ScrollBody and
 * passes it to setBody; a layout request in the body then comes back as a queued call to the
 * frame's relayout. There the frame asks the body for its wanted width and height, and roomHeight
 * and areaTop for how tall the area may be and where it stands. The close helpers look up the
 * route by widget ancestry, so a frame needs no pointer to its route.
 */
#include "malaysia_app/widget/dialog_parts.h"

#include "engine/navigator.h"
#include "kit/scroll_bars.h"
#include "malaysia_app/style/my_paint.h"
#include "malaysia_app/style/my_style.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtMath>

namespace my_dialog {

engine::Route* routeOf(const QWidget* widget) {
    if (!widget)
        return nullptr;
    engine::Navigator* nav = engine::Navigator::of(widget);
    if (!nav)
        return nullptr;
    const auto routes = nav->routes();
    // From the top down: a widget sits in the innermost route that holds it.
    for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
        QWidget* c = (*it)->content();
        // isAncestorOf does not count a widget as its own ancestor, so the content itself is
        // compared separately.
        if (c && (c == widget || c->isAncestorOf(widget)))
            return *it;
    }
    return nullptr;
}

bool closeRouteOf(const QWidget* widget, const QVariant& result) {
    engine::Route* route = routeOf(widget);
    // Also false when the route was found but its close returned false.
    return route && route->close(result);
}

Frame::Frame(QWidget* child, QWidget* parent) : QWidget(parent), m_child(child) {}

// To be called while the frame is being built: the frames' relayout uses m_body without a null
// test. The connection is queued because the signal comes from an event filter, before the holder
// has handled its own layout request.
void Frame::setBody(ScrollBody* body) {
    m_body = body;
    connect(m_body, &ScrollBody::contentResized, this, &Frame::relayout, Qt::QueuedConnection);
}

QSize Frame::sizeHint() const { return QSize(390, 844); }

bool Frame::event(QEvent* e) {
    // The body's content asked for another size: fit the panel again.
    if (e->type() == QEvent::LayoutRequest)
        relayout();
    return QWidget::event(e);
}

void Frame::resizeEvent(QResizeEvent*) { relayout(); }

namespace {
// Where a dialog area may start: the bar's foot, though never past a quarter of a low window.
qreal topOfRoom(qreal inset, qreal windowHeight) {
    // With an inset of 20 and a clearTop of 100, a window 844 high starts at 100 and one 300 high
    // at 75.
    return qMax(inset, qMin(myStyles().dialogFrame.clearTop, windowHeight / 4));
}
}  // namespace

qreal Frame::roomHeight(qreal inset, qreal wanted, qreal largest) const {
    const qreal underBar = qMax(0.0, height() - topOfRoom(inset, height()) - inset);
    const qreal whole = qMax(0.0, height() - 2 * inset);
    // With a height of 844, a top of 100 and an inset of 20, there is 724 below the bar and 804 in
    // the whole window. A wanted 700 gets 724 and a wanted 780 gets 804; a wanted 900 would scroll
    // either way, so it gets 724.
    return wanted <= underBar || wanted > qMin(largest, whole) ? underBar : whole;
}

qreal Frame::areaTop(qreal inset, qreal areaHeight) const {
    const qreal top = topOfRoom(inset, height());
    const qreal centred = (height() - areaHeight) / 2;
    // In the same window an area of 700 would be centred at 72 and is moved down to 100, while one
    // of 780 does not fit below the bar and stays centred at 32.
    return areaHeight <= height() - top - inset ? qMax(top, centred) : centred;
}

QMargins toMargins(const QMarginsF& m) {
    return QMargins(qRound(m.left()), qRound(m.top()), qRound(m.right()), qRound(m.bottom()));
}

Panel::Panel(qreal radius, qreal borderWidth, QWidget* parent)
    : QWidget(parent), m_radius(radius), m_borderWidth(borderWidth) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    my_paint::drawPanel(p, QRectF(rect()), m_radius, m_borderWidth, false);
}

void Panel::paintShadow(QPainter& p) {
    // A hidden panel must not leave its glow on the frame.
    if (!isVisible())
        return;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size())), m_radius, m_radius);
    // The outline starts at the panel's own corner; pos() carries it into the frame's coordinates.
    m_shadow.draw(p, outline, pos());
}

void Panel::mousePressEvent(QMouseEvent* e) {
    // A press on the panel belongs to the dialog, never to the barrier.
    e->accept();
}

CloseButton::CloseButton(const QColor& markColor, qreal markSize, QWidget* parent)
    : QAbstractButton(parent), m_mark(markColor), m_markSize(markSize) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Rounded up, so a fractional diameter is not cut off at the edge.
    const int d = qCeil(myStyles().dialogFrame.closeButtonDiameter);
    setFixedSize(d, d);
    setCursor(Qt::PointingHandCursor);
}

QSize CloseButton::sizeHint() const {
    const int d = qCeil(myStyles().dialogFrame.closeButtonDiameter);
    return QSize(d, d);
}

void CloseButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    my_paint::drawCloseButton(p, QRectF(rect()), m_mark, m_markSize);
}

ScrollBody::ScrollBody(QWidget* content, const QMarginsF& padding, QWidget* parent)
    : QScrollArea(parent), m_content(content), m_padding(padding) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kit::styleScrollBars(this, my_style::styleSet().scrollBar);
    // The holder follows the viewport's width, so the content is wrapped to it and needs no
    // horizontal scrolling.
    setWidgetResizable(true);
    // The panel behind shows through: no fill, and no translucency attribute, which on a
    // child widget punches through to whatever lies under the window.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    auto* holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto* lay = new QVBoxLayout(holder);
    lay->setContentsMargins(toMargins(padding));
    lay->setSpacing(0);
    // With only a vertical alignment the content fills the width and stands in the middle when the
    // area is taller than it. The layout also makes the holder its parent.
    if (content)
        lay->addWidget(content, 0, Qt::AlignVCenter);
    setWidget(holder);
    // setWidget() turns the holder's background fill back on.
    holder->setAutoFillBackground(false);
    holder->installEventFilter(this);
}

bool ScrollBody::eventFilter(QObject* watched, QEvent* event) {
    // Only reported here; the event goes on, since QScrollArea relies on its own filter to follow
    // the widget's size.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        emit contentResized();
    return QScrollArea::eventFilter(watched, event);
}

// Asks the content for its height at the width left inside the padding, and never goes below its
// minimum heights. At width 300 with 20 of padding on the four sides, content 400 high at 260
// gives 440. Without content only the padding counts.
int ScrollBody::wantedHeight(int width) const {
    const int inner = qMax(0, width - qRound(m_padding.left() + m_padding.right()));
    int h = 0;
    if (m_content) {
        h = m_content->hasHeightForWidth() ? m_content->heightForWidth(inner) : m_content->sizeHint().height();
        h = qMax(h, m_content->minimumSizeHint().height());
        h = qMax(h, m_content->minimumHeight());
    }
    return h + qRound(m_padding.top() + m_padding.bottom());
}

int ScrollBody::wantedWidth() const {
    if (!m_content)
        return qRound(m_padding.left() + m_padding.right());
    // Covers the policies that ask for extra room, such as the Expanding one LoginDialog sets on
    // itself.
    if (m_content->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag)
        return -1;
    const int w = qMax(m_content->sizeHint().width(), m_content->minimumWidth());
    return w + qRound(m_padding.left() + m_padding.right());
}

}  // namespace my_dialog
