/*
 * Builds a scrolling list of entries in the layout's dialog frame and reports the row tapped; a
 * box widget shows the chosen entry and opens that list. Both pickChoice overloads end in one
 * builder, which copies the entries into a model, draws them with EntryDelegate and sends a tap
 * through closeThenAnswer to the caller's callback. ChoiceBox keeps its own entries and index and
 * hands copies to the picker, so a change made while the list is open does not reach it. Its
 * picker_ pointer keeps a second list from opening while the first still lives.
 */
#include "kit/choice_picker.h"

#include "engine/navigator.h"
#include "kit/framed_answer.h"
#include "kit/layout_kit.h"
#include "kit/list_view.h"

#include <QAbstractItemDelegate>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtMath>

namespace kit {

namespace {

constexpr int kWindowMargin = 24;  // between the list's frame and a narrow window's sides
// Shared by pickChoice, which gives the list this object name, and pickerList, which finds it by
// the name.
constexpr char kListName[] = "pickerList";

// One entry: the row's ground (the current one marked), its icon and its text.
class EntryDelegate : public QAbstractItemDelegate {
public:
    // The marked row is fixed for the delegate's life; the mark does not follow a tap, since each
    // opening makes a new delegate.
    EntryDelegate(PickerStyle look, int current, decltype(PickOptions::paintEntry) paintEntry, QObject* parent)
        : QAbstractItemDelegate(parent), look_(std::move(look)), current_(current), paintEntry_(std::move(paintEntry))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ListRowStyle& row = look_.row;
        const bool chosen = index.row() == current_;
        const QRect box = option.rect;
        painter->save();
        QBrush fill = row.fill;
        // The order decides who wins: the odd rows (counted from 0) replace the plain fill, then
        // the current row replaces either. A look that leaves a brush at NoBrush keeps the fill
        // chosen before it.
        if (index.row() % 2 == 1 && row.alternateFill.style() != Qt::NoBrush)
            fill = row.alternateFill;
        if (chosen && row.selectedFill.style() != Qt::NoBrush)
            fill = row.selectedFill;
        if (fill.style() != Qt::NoBrush)
            painter->fillRect(box, fill);
        // The line is the row's own last pixel row, so it adds no height: a row from y 48, 48
        // high, has it at y 95. The last row gets none.
        if (row.divider.alpha() > 0 && index.row() + 1 < index.model()->rowCount())
            painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), row.divider);
        QRect inner = box.marginsRemoved(row.padding);
        TextStyle text = row.title;
        if (chosen && look_.selectedText.isValid())
            text.color = look_.selectedText;
        // The caller's painter function replaces both icon and text. It gets the font through the
        // painter but the colour as an argument, as no pen is set here; the early return needs its
        // own restore().
        if (paintEntry_) {
            painter->setFont(text.font());
            paintEntry_(*painter, QRectF(inner), index.row(), text.color);
            painter->restore();
            return;
        }
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull()) {
            const QRect iconBox(inner.left(), inner.center().y() - row.iconSize / 2, row.iconSize, row.iconSize);
            icon.paint(painter, iconBox);
            // QRect::right() is left + width - 1, hence the + 1: an icon 24 wide from x 12 ends at
            // 35, and with a spacing of 8 the text starts at 44.
            inner.setLeft(iconBox.right() + 1 + row.spacing);
        }
        const QFont font = text.font();
        painter->setFont(font);
        painter->setPen(text.color);
        // Cut only after the icon has narrowed the box, so that the ellipsis falls inside the room
        // really left.
        const QString shown =
            QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, inner.width());
        painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, shown);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), look_.row.height};
    }

private:
    PickerStyle look_;
    int current_;
    decltype(PickOptions::paintEntry) paintEntry_;
};

}  // namespace

engine::Route* pickChoice(QWidget* context, PickOptions options, std::function<void(int index)> chosen)
{
    return pickChoice(context, std::move(options), layoutKit().styles().picker, std::move(chosen));
}

engine::Route* pickChoice(QWidget* context, PickOptions options, const PickerStyle& look,
                          std::function<void(int index)> chosen)
{
    // Looked up before any widget is made, so this return leaves nothing behind to delete;
    // `chosen` is then not called.
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator)
        return nullptr;
    auto* content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(look.titleGap);
    if (!options.title.isEmpty()) {
        auto* title = new QLabel(options.title, content);
        title->setObjectName(QStringLiteral("pickerTitle"));
        title->setWordWrap(true);
        applyText(title, look.title);
        column->addWidget(title);
    }

    auto* model = new QStandardItemModel(content);
    // One model row per entry, in the same order: the row number of a tap or a paint is therefore
    // the index into `entries` that the caller's functions receive.
    for (const PickEntry& entry : options.entries) {
        auto* item = new QStandardItem(entry.icon, entry.text);
        item->setEditable(false);
        model->appendRow(item);
    }
    auto* list = new ListView(content);
    list->setObjectName(QString::fromLatin1(kListName));
    ListViewStyle listLook;
    listLook.scrollBar = look.scrollBar;
    list->setListStyle(listLook);
    list->setGridGeometry(GridGeometry{.rowHeight = look.row.height});
    list->setItemDelegate(new EntryDelegate(look, options.current, options.paintEntry, list));
    list->setModel(model);
    // Three entries with five visible rows give 3, twelve give 5, and an empty list still gets the
    // height of 1. Half of this count also places the current entry: entry 8 of 12 scrolls the
    // list to row 8 - 5 / 2 = 6.
    const int rows = qBound(1, int(options.entries.size()), qMax(1, look.visibleRows));
    list->setFixedHeight(rows * look.row.height);
    // A look 360 wide in a navigator 400 wide gets min(360, 400 - 48) = 352. The floor of 1 below
    // covers a navigator narrower than the two margins.
    const int width = qMin(look.width, navigator->width() - 2 * kWindowMargin);
    list->setFixedWidth(qMax(1, width));
    column->addWidget(list);

    QPointer<engine::Route> route = layoutKit().framed(content, context);
    if (!route)
        return nullptr;
    // The current entry in view, in the middle where the list allows, once the list has its size.
    if (options.current >= 0)
        QTimer::singleShot(0, list, [list, row = qMax(0, options.current - rows / 2)] { list->scrollToRow(row); });
    // The list is the connection's context object, so the stored answer goes when the list does.
    QObject::connect(list, &ListView::tapped, list,
                     [answer = closeThenAnswer(route, context, std::move(chosen))](const QModelIndex& index) {
                         answer(index.row());
                     });
    return route;
}

ListView* pickerList(engine::Route* route)
{
    return route && route->content() ? route->content()->findChild<ListView*>(QString::fromLatin1(kListName)) : nullptr;
}

// ---- ChoiceBox ----------------------------------------------------------------------------------

ChoiceBox::ChoiceBox(const PickerStyle& look, QWidget* parent) : QAbstractButton(parent), look_(look)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // QAbstractButton also emits clicked for the space key, so a box focused by Tab opens its list
    // from the keyboard too.
    connect(this, &QAbstractButton::clicked, this, [this] { open(); });
}

void ChoiceBox::setLook(const PickerStyle& look)
{
    // The font and insets of the look feed sizeHint(), so the layout has to be told as well as the
    // paint.
    look_ = look;
    updateGeometry();
    update();
}

void ChoiceBox::clear()
{
    entries_.clear();
    current_ = -1;
    update();
}

void ChoiceBox::addItem(const QString& text, const QIcon& icon)
{
    entries_.append({text, icon});
    // While nothing is chosen, an added entry makes the first one current, not the new one. No
    // signal tells of it.
    if (current_ < 0)
        current_ = 0;
    update();
}

void ChoiceBox::setEntries(QList<PickEntry> entries)
{
    entries_ = std::move(entries);
    // Keeps the position, not the text: index 5 becomes 2 when three entries come in, and -1
    // becomes 0 when there are any.
    current_ = entries_.isEmpty() ? -1 : qBound(0, current_, int(entries_.size()) - 1);
    update();
}

QString ChoiceBox::itemText(int index) const
{
    // The range check is what lets currentText() pass -1 and get an empty string.
    return index >= 0 && index < entries_.size() ? entries_.at(index).text : QString();
}

int ChoiceBox::findText(const QString& text) const
{
    // An exact, case-sensitive match; of equal texts the first one counts.
    for (int i = 0; i < entries_.size(); ++i)
        if (entries_.at(i).text == text)
            return i;
    return -1;
}

void ChoiceBox::setCurrentIndex(int index)
{
    // Keeps current_ at -1 or a valid index, which paintEvent relies on when it reads the entry.
    // activated is not emitted here, only for a choice in the picker.
    current_ = index >= 0 && index < entries_.size() ? index : -1;
    update();
}

engine::Route* ChoiceBox::open()
{
    // picker_ is a QPointer and turns null when the route is destroyed, which is what allows the
    // next opening.
    if (picker_ || entries_.isEmpty())
        return picker_;
    // The box may be deleted while its list is open, so the answer checks for it first. The index
    // is set before the signal, so that a slot reading currentIndex() sees the new choice.
    QPointer<ChoiceBox> self(this);
    picker_ = pickChoice(this, {title_, entries_, current_}, look_, [self](int index) {
        if (!self)
            return;
        self->setCurrentIndex(index);
        emit self->activated(index);
    });
    return picker_;
}

QSize ChoiceBox::sizeHint() const
{
    // Three insets: before the text, between text and arrow, and after the arrow. With a widest
    // text of 60, an inset of 10 and a font height of 16 this gives 60 + 30 + 8 = 98 by 36.
    const QFontMetrics metrics(look_.boxText.font());
    int widest = 0;
    for (const PickEntry& entry : entries_)
        widest = qMax(widest, metrics.horizontalAdvance(entry.text));
    const int arrow = metrics.height() / 2;
    return {qMax(80, widest + 3 * look_.boxInset + arrow), metrics.height() + 2 * look_.boxInset};
}

void ChoiceBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen draws half its width to each side of the path; moving the box in by that half keeps
    // the border inside the widget.
    const qreal half = look_.boxBorderWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setBrush(look_.boxFill);
    p.setPen(look_.boxBorderWidth > 0 ? QPen(look_.boxBorder, look_.boxBorderWidth) : QPen(Qt::NoPen));
    p.drawRoundedRect(box, look_.boxRadius, look_.boxRadius);

    const QFont font = look_.boxText.font();
    const QFontMetrics metrics(font);
    // The small arrow that says a list opens here, at the end of the box.
    const qreal arrow = qMax<qreal>(6, metrics.height() / 2.0);
    // The triangle is `arrow` wide and half as high, centred on the box's middle: at height 40 and
    // arrow 8 it runs from y 18 down to the tip at y 22.
    const QPointF tip(width() - look_.boxInset - arrow / 2, height() / 2.0 + arrow / 4);
    QPainterPath triangle;
    triangle.moveTo(tip.x() - arrow / 2, tip.y() - arrow / 2);
    triangle.lineTo(tip.x() + arrow / 2, tip.y() - arrow / 2);
    triangle.lineTo(tip);
    triangle.closeSubpath();
    p.fillPath(triangle, look_.boxArrow.isValid() ? look_.boxArrow : look_.boxText.color);

    QRect inner = rect().adjusted(look_.boxInset, 0, -(2 * look_.boxInset + qCeil(arrow)), 0);
    if (current_ >= 0) {
        const PickEntry& entry = entries_.at(current_);
        if (!entry.icon.isNull()) {
            // Leaves at least 2 pixels above and below: a box 30 high shows a 32 icon at 26.
            const int side = qMin(look_.row.iconSize, height() - 4);
            entry.icon.paint(&p, QRect(inner.left(), (height() - side) / 2, side, side));
            inner.setLeft(inner.left() + side + look_.row.spacing);
        }
        p.setFont(font);
        p.setPen(look_.boxText.color);
        p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(entry.text, Qt::ElideRight, inner.width()));
    }
}

// An ignored wheel event passes on to the parent widget, so a scroll area around the box can take
// it.
void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    // The page under the box scrolls: a phone's choice never turns under a passing finger.
    event->ignore();
}

}  // namespace kit
