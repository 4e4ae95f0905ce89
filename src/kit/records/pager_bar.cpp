/*
 * Builds the row of page controls with a counts line below it, and turns taps and typing into
 * calls to the owner's handlers. Figures flow in through setFigures, which feeds the page hint,
 * the last-page label, the counts and the limit held by the field's model. Typed text goes through
 * that model before it stays in the field, and a submit takes the number from the model, not from
 * the widget. A handler may delete the bar while it runs, so code that touches the bar afterwards
 * checks first that it still exists.
 */
#include "kit/records/pager_bar.h"

#include "kit/painted_button.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace kit {

namespace {

// The backward marks (first page: a bar and a chevron pointing at it; previous: a chevron) at
// `size`, centred on the origin; the forward ones are these mirrored.
void drawBackIcon(QPainter& p, bool toEdge, qreal size, const QColor& colour, qreal stroke)
{
    // A mark with a bar uses 0.7 of the stroke: a stroke of 2.6 is drawn 1.82 wide.
    p.setPen(QPen(colour, toEdge ? stroke * 0.7 : stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath chevron;
    if (toEdge) {
        // At size 20 the bar stands at x -4.4 from y -4 to 4, and the chevron runs from x 4 to its
        // tip at the origin, so a gap of 4.4 lies between tip and bar.
        p.drawLine(QPointF(-0.22 * size, -0.2 * size), QPointF(-0.22 * size, 0.2 * size));
        chevron.moveTo(0.2 * size, -0.2 * size);
        chevron.lineTo(0, 0);
        chevron.lineTo(0.2 * size, 0.2 * size);
    } else {
        // Without the bar the chevron is larger: at size 20 it spans x -4.4 to 3.6 and y -8 to 8.
        chevron.moveTo(0.18 * size, -0.4 * size);
        chevron.lineTo(-0.22 * size, 0);
        chevron.lineTo(0.18 * size, 0.4 * size);
    }
    p.drawPath(chevron);
}

// One box of the pager: its face, then its mark in the middle.
PaintedButton::Paint pagerBox(const PagerBarStyle& look, PagerIcon icon)
{
    using Icon = PagerIcon;
    // The style is captured by value, so painting never reads back into the bar.
    return [look, icon](QPainter& p, const QRectF& whole, bool down) {
        // The face is painted before the translation because `whole` is in the untranslated
        // coordinates.
        if (look.face)
            look.face(p, whole, icon, down);
        const bool toEdge = icon == Icon::firstPage || icon == Icon::lastPage;
        const qreal size = toEdge ? look.edgeIconSize : look.arrowIconSize;
        p.translate(whole.center());
        // Mirroring after the move to the centre flips the mark about the middle of the box; the
        // other way round it would land outside.
        if (icon == Icon::next || icon == Icon::lastPage)
            p.scale(-1, 1);
        // A style without a stroke width gets 13% of the icon size, 2.6 for an icon of 20.
        drawBackIcon(p, toEdge, size, look.icon, look.iconStroke > 0 ? look.iconStroke : size * 0.13);
    };
}

// The page field: its fill and outline, the page on screen as its hint.
class PageFieldEdit : public QLineEdit {
public:
    PageFieldEdit(const PagerBarStyle& look, QWidget* parent) : QLineEdit(parent), look_(look)
    {
        setFixedSize(look.fieldSize);
        setFrame(false);
        setAlignment(Qt::AlignCenter);
        setInputMethodHints(Qt::ImhDigitsOnly);
        setTextMargins(0, 0, 0, 0);
        applyText(this, look.fieldText);
        QPalette palette = this->palette();
        // The base class fills its background with the Base colour; left opaque, it would cover
        // the rounded fill that paintEvent draws first.
        palette.setColor(QPalette::Base, Qt::transparent);
        setPalette(palette);
    }

    void setHint(const QString& hint)
    {
        hint_ = hint;
        update();
    }
    QString hint() const { return hint_; }

protected:
    // Paints in layers: fill, then the line edit's own text and cursor, then the hint, then the
    // outline on top.
    void paintEvent(QPaintEvent* event) override
    {
        // A stroke is centred on its path, so the box shrinks by half the border: a border of 2
        // insets it by 1 on each side and the outline is not clipped at the widget's edge.
        const qreal half = look_.fieldBorderWidth / 2;
        const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
        {
            // This painter lives in its own block because the base paintEvent opens one on the
            // same widget, and Qt allows only one active painter per device.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing, look_.fieldRadius > 0);
            p.setPen(Qt::NoPen);
            p.setBrush(look_.fieldFill);
            p.drawRoundedRect(box, look_.fieldRadius, look_.fieldRadius);
        }
        QLineEdit::paintEvent(event);
        QPainter p(this);
        // The hint shows only while the field is empty, so emptying the field brings the current
        // page number back.
        if (text().isEmpty() && !hint_.isEmpty()) {
            p.setFont(look_.fieldHint.font());
            p.setPen(look_.fieldHint.color);
            p.drawText(rect(), Qt::AlignCenter, hint_);
        }
        if (look_.fieldBorderWidth > 0 && look_.fieldBorder.alpha() > 0) {
            p.setRenderHint(QPainter::Antialiasing, look_.fieldRadius > 0);
            p.setPen(QPen(look_.fieldBorder, look_.fieldBorderWidth));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box, look_.fieldRadius, look_.fieldRadius);
        }
    }

private:
    PagerBarStyle look_;
    QString hint_;
};

}  // namespace

// The lambdas hold `pager` by reference, so it has to stay alive for as long as any copy of these
// handlers.
PagerBar::Handlers PagerBar::handlersOf(RecordPager& pager)
{
    return {
        .onFirst = [&pager] { pager.first(); },
        .onPrevious = [&pager] { pager.previous(); },
        .onNext = [&pager] { pager.next(); },
        .onLast = [&pager] { pager.last(); },
        .onJump = [&pager](qint64 page) { pager.jump(page); },
    };
}

PagerBar::PagerBar(Look look, PagePosition position, qint64 perPage, qint64 total,
                             Handlers handlers, QWidget* parent)
    : QWidget(parent), look_(std::move(look)), handlers_(std::move(handlers))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* rowBox = new QWidget(this);
    rowBox->setFixedHeight(look_.rowHeight);
    auto* row = new QHBoxLayout(rowBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);

    // The first-page button also empties the field: the page it asks for is the one to show.
    iconBtn(Icon::firstPage, [this] {
        // The handler may replace the page and delete this bar with it; the guarded pointer turns
        // null then, and the field is left alone.
        QPointer<PagerBar> self(this);
        if (handlers_.onFirst)
            handlers_.onFirst();
        if (self)
            emptyField();
    });
    iconBtn(Icon::previous, [this] {
        if (handlers_.onPrevious)
            handlers_.onPrevious();
    });
    field_ = new PageFieldEdit(look_, rowBox);
    lastPage_ = new QLabel(rowBox);
    applyText(lastPage_, look_.lastPage);
    iconBtn(Icon::next, [this] {
        if (handlers_.onNext)
            handlers_.onNext();
    });
    iconBtn(Icon::lastPage, [this] {
        if (handlers_.onLast)
            handlers_.onLast();
    });
    // The buttons were created as children of the bar; adding them to this layout moves them into
    // the row box. The order of these calls is the order on screen.
    row->addWidget(buttons_[int(Icon::firstPage)], 0, Qt::AlignVCenter);
    row->addWidget(buttons_[int(Icon::previous)], 0, Qt::AlignVCenter);
    row->addWidget(field_, 0, Qt::AlignVCenter);
    row->addWidget(lastPage_, 0, Qt::AlignVCenter);
    row->addWidget(buttons_[int(Icon::next)], 0, Qt::AlignVCenter);
    row->addWidget(buttons_[int(Icon::lastPage)], 0, Qt::AlignVCenter);
    row->addSpacing(look_.trailingGap);
    row->addStretch(1);
    column->addWidget(rowBox);

    counts_ = new QLabel(this);
    counts_->setAlignment(Qt::AlignCenter);
    applyText(counts_, look_.counts);
    column->addWidget(counts_);

    connect(field_, &QLineEdit::textEdited, this, &PagerBar::edited);
    connect(field_, &QLineEdit::returnPressed, this, &PagerBar::submit);
    // Comes last because it writes to the field and both labels, which must exist by then.
    setFigures(position, perPage, total);
}

// Also records the button under its icon, which button() and the layout rely on; a second call for
// the same icon replaces the entry without deleting the earlier button.
QAbstractButton* PagerBar::iconBtn(Icon icon, std::function<void()> onTap)
{
    auto* box = new PaintedButton(look_.boxSize, pagerBox(look_, icon), std::move(onTap), this);
    buttons_[int(icon)] = box;
    return box;
}

void PagerBar::setFigures(PagePosition position, qint64 perPage, qint64 total)
{
    position_ = position;
    model_.setLastPage(position.lastPage);
    // The cast holds because the constructor is the one place that sets field_, and it puts a
    // PageFieldEdit there.
    static_cast<PageFieldEdit*>(field_)->setHint(PageField::hint(position.currentPage));
    const bool showsLast = PageField::showsLastPage(position.lastPage);
    // With a separator of " / " and 12 pages the label reads " / 12 "; when the last page is not
    // to be shown it is emptied and hidden, and the layout gives it no room.
    lastPage_->setText(showsLast ? look_.separator + QString::number(position.lastPage) + QLatin1Char(' ') : QString());
    lastPage_->setVisible(showsLast);
    const QString counts = PageField::countsText(perPage, total);
    counts_->setText(counts);
    counts_->setVisible(!counts.isEmpty());
}

// Runs on user typing only: textEdited is not emitted by setText, so writing the kept text back
// does not call this again. Text the model left unchanged is not written back, since setText would
// move the cursor to the end.
void PagerBar::edited(const QString& typed)
{
    const QString& kept = model_.edit(typed);
    if (kept != field_->text())
        field_->setText(kept);
}

void PagerBar::submit()
{
    const std::optional<qint64> page = model_.submit();
    if (!page)
        return;
    // A jump can end with the owner deleting the bar, as with the first-page button.
    QPointer<PagerBar> self(this);
    if (handlers_.onJump)
        handlers_.onJump(*page);
    if (self)
        emptyField();
}

// Model and widget are cleared together: clear() on the field emits no textEdited, so the model
// would otherwise keep the old number and submit it.
void PagerBar::emptyField()
{
    model_.clear();
    field_->clear();
}

}  // namespace kit
