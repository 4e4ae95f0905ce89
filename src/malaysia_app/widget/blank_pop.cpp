/*
 * Lays a single child over a translucent layer and closes the surrounding route when the user taps
 * outside it. A placer function turns the layer's size and the child's wanted size into a
 * rectangle, and it is asked again on each resize and each layout request of the child.
 */
#include "malaysia_app/widget/blank_pop.h"

#include "malaysia_app/widget/dialog_parts.h"

#include <QEvent>
#include <QMouseEvent>

// An empty placer is replaced by a centring one, so place() can call m_placer without a test. The
// child becomes owned by this widget.
BlankPop::BlankPop(QWidget* child, Placer placer, QWidget* parent)
    : QWidget(parent), m_child(child), m_placer(placer ? std::move(placer) : anchored(Qt::AlignCenter)) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (m_child) {
        m_child->setParent(this);
        m_child->installEventFilter(this);
        m_child->show();
    }
}

BlankPop::Placer BlankPop::anchored(Qt::Alignment alignment, const QMargins& margins) {
    return [alignment, margins](const QSize& layer, const QSize& content) {
        const QRect room = QRect(QPoint(0, 0), layer).marginsRemoved(margins);
        // Margins larger than the layer give a negative room, which is raised to zero here before
        // it limits the content.
        const QSize s = content.boundedTo(room.size().expandedTo(QSize(0, 0)));
        int x = room.left() + (room.width() - s.width()) / 2;
        int y = room.top() + (room.height() - s.height()) / 2;
        if (alignment & Qt::AlignLeft)
            x = room.left();
        else if (alignment & Qt::AlignRight)
            x = room.right() + 1 - s.width();
        if (alignment & Qt::AlignTop)
            y = room.top();
        else if (alignment & Qt::AlignBottom)
            y = room.bottom() + 1 - s.height();
        return QRect(QPoint(x, y), s);
    };
}

void BlankPop::place() {
    if (!m_child)
        return;
    QSize hint = m_child->sizeHint();
    // A widget without a layout may have no valid size hint; its current size is used then.
    if (!hint.isValid())
        hint = m_child->size();
    hint = hint.expandedTo(m_child->minimumSize());
    m_child->setGeometry(m_placer(size(), hint));
}

void BlankPop::resizeEvent(QResizeEvent*) { place(); }

bool BlankPop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_child && event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::eventFilter(watched, event);
}

// The tap area under the content: presses that reach the layer itself are
// outside the content (or on a part of it that did not take them).
void BlankPop::mousePressEvent(QMouseEvent* e) {
    m_pressed = !m_child || !m_child->geometry().contains(e->position().toPoint());
    e->accept();
}

void BlankPop::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    // Both press and release must fall outside the child, so a drag that starts or ends on it
    // closes nothing.
    const bool tap = m_pressed && (!m_child || !m_child->geometry().contains(e->position().toPoint()));
    m_pressed = false;
    if (tap)
        my_dialog::closeRouteOf(this);
}
