#include "component/drop_down_picker.h"

#include "component/icon_button.h"
#include "component/origin_style.h"
#include "engine/navigator.h"
#include "kit/scroll_bars.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace dd = origin_style::drop_down;

namespace {

// The opened list: the entries one under the other on the owner's colour, scrolling when the
// window has no room for all of them.
class Menu : public QWidget {
public:
    Menu(QColor fill, QWidget* entries) : fill_(std::move(fill))
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, dd::menuPadding, 0, dd::menuPadding);
        column->addWidget(kit::verticalScroller(entries, origin_style::styleSet().scrollBar));
    }
    void setFill(const QColor& fill)
    {
        fill_ = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(rect(), dd::menuRadius, dd::menuRadius);
        p.fillPath(box, fill_);
    }

private:
    QColor fill_;
};

}  // namespace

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
    current_ = index >= 0 && index < count_ ? index : -1;
    update();
}

void DropDownPicker::setMenuFill(const QColor& fill)
{
    look_.menuFill = fill;
    if (auto* menu = static_cast<Menu*>(menu_.data()))
        menu->setFill(fill);
}

engine::Route* DropDownPicker::open()
{
    engine::Navigator* navigator = engine::Navigator::of(this);
    if (!navigator)
        return nullptr;
    auto* entries = new QWidget;
    entries->setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(entries);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const int width = qMax(look_.menuWidth, look_.size.width());
    for (int i = 0; i < count_; ++i) {
        auto* entry = new IconButton(
            QSize(width, look_.entryHeight),
            // The menu is a route of its own, which can outlive the picker.
            [self = QPointer<DropDownPicker>(this), i](QPainter& p, const QRectF& box, bool down) {
                if (down)
                    p.fillRect(box, QColor::fromRgba(origin_palette::pressShade));
                if (self && self->paint_)
                    self->paint_(p, box.adjusted(dd::inset, 0, -dd::inset, 0), i);
            },
            [self = QPointer<DropDownPicker>(this), i] {
                if (self)
                    self->choose(i);
            },
            entries);
        entry->setObjectName(QStringLiteral("entry%1").arg(i));
        column->addWidget(entry);
    }
    auto* menu = new Menu(look_.menuFill, entries);
    menu_ = menu;

    engine::Route::ModalOptions options;
    options.barrierColor = Qt::transparent;
    options.placement = engine::Route::Placement::Manual;
    route_ = navigator->openModal(menu, options, QStringLiteral("dropDown"));
    // Under the box, kept inside the window; as tall as its entries or the room below.
    const auto place = [menu = QPointer<QWidget>(menu), box = QPointer<DropDownPicker>(this), width,
                        wanted = count_ * look_.entryHeight + 2 * dd::menuPadding](const QSize& window) {
        if (!menu || !box)
            return;
        QWidget* layer = menu->parentWidget();
        if (!layer)
            return;
        QPoint at = layer->mapFromGlobal(box->mapToGlobal(QPoint(0, box->height())));
        const int height = qMax(0, qMin(wanted, window.height() - at.y() - dd::menuMargin));
        at.setX(qBound(0, at.x(), qMax(0, window.width() - width)));
        menu->setGeometry(at.x(), at.y(), width, height);
    };
    place(route_->layer()->size());
    connect(route_, &engine::Route::layerResized, menu, place);
    return route_;
}

void DropDownPicker::choose(int index)
{
    if (route_)
        route_->close();
    if (index < 0 || index >= count_)
        return;
    if (onChoose_)
        onChoose_(index);
}

void DropDownPicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(look_.outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    // The arrow at the end, the entry before it.
    const qreal arrow = dd::arrowSize;
    const QRectF arrowBox(width() - dd::inset - arrow, (height() - arrow / 2) / 2, arrow, arrow / 2);
    QPainterPath tip;
    tip.moveTo(arrowBox.topLeft());
    tip.lineTo(arrowBox.topRight());
    tip.lineTo(arrowBox.center().x(), arrowBox.bottom());
    tip.closeSubpath();
    p.fillPath(tip, look_.outline);
    if (current_ >= 0 && paint_) {
        p.save();
        paint_(p, QRectF(dd::inset, 0, arrowBox.left() - 2 * dd::inset, height()), current_);
        p.restore();
    }
}
