#include "component/page_navigator.h"

#include "component/icon_button.h"
#include "component/origin_style.h"
#include "kit/shapes.h"
#include "kit/style.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace pg = origin_style::pager;

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

// The backward icons (first page: a bar and a chevron pointing at it; previous: a chevron) at
// `size`, centred on the origin; the forward ones are these mirrored.
void drawBackIcon(QPainter& p, bool toEdge, qreal size)
{
    p.setPen(QPen(c(pg::icon), size * (toEdge ? 0.09 : 0.13), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath chevron;
    if (toEdge) {
        p.drawLine(QPointF(-0.22 * size, -0.2 * size), QPointF(-0.22 * size, 0.2 * size));
        chevron.moveTo(0.2 * size, -0.2 * size);
        chevron.lineTo(0, 0);
        chevron.lineTo(0.2 * size, 0.2 * size);
    } else {
        chevron.moveTo(0.18 * size, -0.4 * size);
        chevron.lineTo(-0.22 * size, 0);
        chevron.lineTo(0.18 * size, 0.4 * size);
    }
    p.drawPath(chevron);
}

// One box of the pager: gold, a thin grey outline, the outer corners of the row's two ends
// rounded, the icon in the middle.
IconButton::Paint pagerBox(PageNavigator::Icon icon)
{
    using Icon = PageNavigator::Icon;
    return [icon](QPainter& p, const QRectF& whole, bool down) {
        const qreal half = pg::borderWidth / 2;
        const QRectF box = whole.adjusted(half, half, -half, -half);
        const kit::Corners corners = icon == Icon::firstPage ? kit::leftCorners
                                   : icon == Icon::lastPage  ? kit::rightCorners
                                                             : kit::Corners();
        const QPainterPath face = kit::roundedRect(box, pg::edgeRadius, corners);
        p.fillPath(face, origin_style::goldGradient());
        if (down)
            p.fillPath(face, c(origin_palette::pressShade));
        p.setPen(QPen(c(pg::border), pg::borderWidth));
        p.drawPath(face);
        const bool toEdge = icon == Icon::firstPage || icon == Icon::lastPage;
        p.translate(box.center());
        if (icon == Icon::next || icon == Icon::lastPage)
            p.scale(-1, 1);
        drawBackIcon(p, toEdge, toEdge ? pg::edgeIconSize : pg::arrowIconSize);
    };
}

// The page field: white, a thin grey outline with square corners, the page on screen as its
// hint (smaller than what is typed).
class PageFieldEdit : public QLineEdit {
public:
    explicit PageFieldEdit(QWidget* parent) : QLineEdit(parent)
    {
        setFixedSize(pg::boxSize);
        setFrame(false);
        setAlignment(Qt::AlignCenter);
        setInputMethodHints(Qt::ImhDigitsOnly);
        setTextMargins(0, 0, 0, 0);
        kit::applyText(this, {.fontSize = pg::fieldTextSize, .color = c(pg::fieldText)});
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, c(pg::fieldFill));
        setPalette(palette);
    }

    void setHint(const QString& hint)
    {
        hint_ = hint;
        update();
    }
    QString hint() const { return hint_; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter p(this);
            p.fillRect(rect(), c(pg::fieldFill));
        }
        QLineEdit::paintEvent(event);
        QPainter p(this);
        if (text().isEmpty() && !hint_.isEmpty()) {
            const kit::TextStyle hintStyle{.fontSize = pg::fieldHintSize, .color = c(pg::fieldHint)};
            p.setFont(hintStyle.font());
            p.setPen(hintStyle.color);
            p.drawText(rect(), Qt::AlignCenter, hint_);
        }
        p.setPen(QPen(c(pg::border), pg::borderWidth));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QString hint_;
};

}  // namespace

PageNavigator::Handlers PageNavigator::handlersOf(kit::RecordPager& pager)
{
    return {
        .onFirst = [&pager] { pager.first(); },
        .onPrevious = [&pager] { pager.previous(); },
        .onNext = [&pager] { pager.next(); },
        .onLast = [&pager] { pager.last(); },
        .onJump = [&pager](qint64 page) { pager.jump(page); },
    };
}

PageNavigator::PageNavigator(kit::PagePosition position, qint64 perPage, qint64 total, Handlers handlers,
                             QWidget* parent)
    : QWidget(parent), handlers_(std::move(handlers))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* rowBox = new QWidget(this);
    rowBox->setFixedHeight(pg::rowHeight);
    auto* row = new QHBoxLayout(rowBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);

    // The first-page button also empties the field: the page it asks for is the one to show.
    iconBtn(Icon::firstPage, [this] {
        QPointer<PageNavigator> self(this);
        if (handlers_.onFirst)
            handlers_.onFirst();
        if (self)
            emptyField();
    });
    iconBtn(Icon::previous, [this] {
        if (handlers_.onPrevious)
            handlers_.onPrevious();
    });
    field_ = new PageFieldEdit(rowBox);
    lastPage_ = new QLabel(rowBox);
    kit::applyText(lastPage_, {.fontSize = pg::lastPageSize, .color = c(pg::figures)});
    iconBtn(Icon::next, [this] {
        if (handlers_.onNext)
            handlers_.onNext();
    });
    iconBtn(Icon::lastPage, [this] {
        if (handlers_.onLast)
            handlers_.onLast();
    });
    row->addWidget(buttons_[int(Icon::firstPage)], 0, Qt::AlignVCenter);
    row->addWidget(buttons_[int(Icon::previous)], 0, Qt::AlignVCenter);
    row->addWidget(field_, 0, Qt::AlignVCenter);
    row->addWidget(lastPage_, 0, Qt::AlignVCenter);
    row->addWidget(buttons_[int(Icon::next)], 0, Qt::AlignVCenter);
    row->addWidget(buttons_[int(Icon::lastPage)], 0, Qt::AlignVCenter);
    row->addSpacing(pg::trailingGap);
    row->addStretch(1);
    column->addWidget(rowBox);

    counts_ = new QLabel(this);
    counts_->setAlignment(Qt::AlignCenter);
    kit::applyText(counts_, {.fontSize = pg::countsSize, .color = c(pg::figures)});
    column->addWidget(counts_);

    connect(field_, &QLineEdit::textEdited, this, &PageNavigator::edited);
    connect(field_, &QLineEdit::returnPressed, this, &PageNavigator::submit);
    setFigures(position, perPage, total);
}

QAbstractButton* PageNavigator::iconBtn(Icon icon, std::function<void()> onTap)
{
    auto* box = new IconButton(pg::boxSize, pagerBox(icon), std::move(onTap), this);
    buttons_[int(icon)] = box;
    return box;
}

void PageNavigator::setFigures(kit::PagePosition position, qint64 perPage, qint64 total)
{
    position_ = position;
    model_.setLastPage(position.lastPage);
    static_cast<PageFieldEdit*>(field_)->setHint(kit::PageField::hint(position.currentPage));
    const bool showsLast = kit::PageField::showsLastPage(position.lastPage);
    lastPage_->setText(showsLast ? QStringLiteral(" / %1 ").arg(position.lastPage) : QString());
    lastPage_->setVisible(showsLast);
    const QString counts = kit::PageField::countsText(perPage, total);
    counts_->setText(counts);
    counts_->setVisible(!counts.isEmpty());
}

void PageNavigator::edited(const QString& typed)
{
    const QString& kept = model_.edit(typed);
    if (kept != field_->text())
        field_->setText(kept);
}

void PageNavigator::submit()
{
    const std::optional<qint64> page = model_.submit();
    if (!page)
        return;
    QPointer<PageNavigator> self(this);
    if (handlers_.onJump)
        handlers_.onJump(*page);
    if (self)
        emptyField();
}

void PageNavigator::emptyField()
{
    model_.clear();
    field_->clear();
}
