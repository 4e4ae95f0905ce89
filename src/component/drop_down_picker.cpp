/*
 * Shows the current entry in a pill with an arrow and opens the kit's picker on a tap. open()
 * keeps the route it gets in route_, which menu() and choose() use; as a QPointer it turns null
 * once the route is destroyed, and the next tap opens a new list. A choice is only reported
 * through onChoose_: current_ stays as it was until the owner calls setCurrent().
 */
#include "component/drop_down_picker.h"

#include "component/origin_style.h"
#include "engine/navigator.h"
#include "kit/choice_picker.h"
#include "kit/list_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

DropDownPicker::DropDownPicker(int count, PaintEntry paint, Look look, std::function<void(int)> onChoose,
                               QWidget* parent)
    : QAbstractButton(parent), count_(count), paint_(std::move(paint)), look_(std::move(look)),
      onChoose_(std::move(onChoose))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(look_.size);
    connect(this, &QAbstractButton::clicked, this, [this] { open(); });
}

void DropDownPicker::setCurrent(int index)
{
    // Out of range means no entry: with a count of 3, index 2 is kept and 3 becomes -1.
    current_ = index >= 0 && index < count_ ? index : -1;
    update();
}

void DropDownPicker::setBoxFill(const QColor& fill)
{
    look_.boxFill = fill;
    update();
}

QWidget* DropDownPicker::menu() const
{
    return kit::pickerList(route_);
}

engine::Route* DropDownPicker::open()
{
    // While the route exists, a further call returns it instead of stacking a second list.
    if (route_)
        return route_;
    kit::PickOptions options;
    // The entries are left blank; they only give the list its length, since paintEntry draws them.
    for (int i = 0; i < count_; ++i)
        options.entries.append(kit::PickEntry{});
    options.current = current_;
    // The list is a route of its own, which can outlive the picker.
    options.paintEntry = [self = QPointer<DropDownPicker>(this)](QPainter& p, const QRectF& box, int index,
                                                                const QColor& ink) {
        if (self && self->paint_)
            self->paint_(p, box, index, ink);
    };
    route_ = kit::pickChoice(this, std::move(options), [self = QPointer<DropDownPicker>(this)](int index) {
        if (self && index >= 0 && index < self->count_ && self->onChoose_)
            self->onChoose_(index);
    });
    return route_;
}

void DropDownPicker::choose(int index)
{
    // The list closes before the index is checked, so choose(5) on three entries still closes it
    // but tells the owner nothing.
    if (route_)
        route_->close();
    if (index < 0 || index >= count_)
        return;
    if (onChoose_)
        onChoose_(index);
}

void DropDownPicker::paintEvent(QPaintEvent*)
{
    const auto& dd = originStyles().dropDown;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    QPainterPath pill;
    pill.addRoundedRect(box, box.height() / 2, box.height() / 2);
    p.fillPath(pill, look_.boxFill);
    // The arrow at the end, the entry before it.
    const qreal arrow = dd.arrowSize;
    const qreal inset = box.height() / 2;
    // For a 100 by 30 box and an arrow size of 8 the inset is 15, so the arrow is 8 by 4 at x 77,
    // y 13, and the entry gets the room from 15 up to dd.inset before 77.
    const QRectF arrowBox(width() - inset - arrow, (height() - arrow / 2) / 2, arrow, arrow / 2);
    QPainterPath tip;
    tip.moveTo(arrowBox.topLeft());
    tip.lineTo(arrowBox.topRight());
    tip.lineTo(arrowBox.center().x(), arrowBox.bottom());
    tip.closeSubpath();
    p.fillPath(tip, look_.ink);
    if (current_ >= 0 && paint_) {
        // The owner's drawing code may change the painter, so its state is put back afterwards.
        p.save();
        paint_(p, QRectF(inset, 0, arrowBox.left() - inset - dd.inset, height()), current_, look_.ink);
        p.restore();
    }
}
