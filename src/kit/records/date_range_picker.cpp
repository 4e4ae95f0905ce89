/*
 * Lets the user choose a range of days in a modal and returns it from a coroutine. pick() opens
 * the picker on the context's navigator and waits for its route. Taps on the painted months are
 * turned into dates and passed to tapDay(), which updates first_ and last_; chosenChanged() then
 * refreshes the title, the OK button and the days. The buttons emit answered, which closes the
 * route with the range or with an empty value. The months read the selection straight from the
 * picker and keep no copy.
 */
#include "kit/records/date_range_picker.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "kit/layout_kit.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"
#include "kit/tappable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int kMonthTitle = 34;  // a month's name over its weeks
constexpr int kShownWeeks = 7;   // the scrolling days show about this many rows at once

// Lets a style leave a colour unset: an invalid one is replaced by the fallback.
QColor or_(const QColor& color, const QColor& fallback) { return color.isValid() ? color : fallback; }

// Monday-first weeks unless the language counts otherwise.
int columnOf(QDate day, Qt::DayOfWeek firstDay)
{
    // Adding 7 keeps the remainder from going negative. With Sunday (7) first, Monday gives (1 - 7
    // + 7) % 7 = 1 and Sunday gives 0.
    return (day.dayOfWeek() - int(firstDay) + 7) % 7;
}

}  // namespace

// The months from the first day's to the last day's, one under the other, painted; a tap on a
// day chooses it.
class DateRangePicker::Months : public Tappable<QWidget> {
public:
    // Reads the picker's offer, style and locale, so those must be set before this widget is
    // created.
    Months(DateRangePicker* picker) : Tappable<QWidget>({}, picker), picker_(picker)
    {
        unsetCursor();  // the days are painted, the gaps between them are not targets
        setOnTapAt([this](QPoint, QPoint at) {
            if (const QDate day = dayAt(at); day.isValid())
                picker_->tapDay(day);
        });
        const RangePicker& offer = picker->offer_;
        // Counting from the 1st keeps the last month in: for 20 January to 5 March, stepping from
        // the 20th would reach 20 March, past the end, and drop March.
        for (QDate month(offer.firstDay.year(), offer.firstDay.month(), 1); month <= offer.lastDay;
             month = month.addMonths(1))
            months_.append(month);
        // Depends on months_, so it has to follow the loop.
        setFixedHeight(contentHeight());
    }

    int contentHeight() const
    {
        int h = 0;
        for (QDate month : months_)
            h += kMonthTitle + weeksOf(month) * cell();
        return h;
    }

    int weeksOf(QDate month) const
    {
        const int lead = columnOf(month, firstDayOfWeek());
        // Adding 6 rounds up to whole weeks: 2 blank cells and 31 days give 39 / 7 = 5 rows, while
        // 6 blanks and 30 days give 6.
        return (lead + month.daysInMonth() + 6) / 7;
    }

    // Finds a day's cell by adding up the heights of the months above it. With 2 leading blanks
    // the 15th has index 16, so row 2, column 2, both counted from 0. A day outside the listed
    // months gives an empty rectangle.
    QRect rectOf(QDate day) const
    {
        int top = 0;
        for (QDate month : months_) {
            if (month.year() == day.year() && month.month() == day.month()) {
                const int index = columnOf(month, firstDayOfWeek()) + day.day() - 1;
                return QRect(left() + (index % 7) * cell(), top + kMonthTitle + (index / 7) * cell(), cell(), cell());
            }
            top += kMonthTitle + weeksOf(month) * cell();
        }
        return {};
    }

    // The inverse of rectOf(); both must use the same heights and column order, or taps would
    // choose a different day than the one painted. Month titles, blank cells and the side margins
    // give an invalid date.
    QDate dayAt(QPoint at) const
    {
        int top = 0;
        for (QDate month : months_) {
            const int bottom = top + kMonthTitle + weeksOf(month) * cell();
            if (at.y() >= top + kMonthTitle && at.y() < bottom) {
                const int column = (at.x() - left()) / cell();
                // Integer division rounds towards zero, so a point just left of the grid would
                // also come out as column 0; the explicit test rules it out.
                if (at.x() < left() || column > 6)
                    return {};
                const int index = ((at.y() - top - kMonthTitle) / cell()) * 7 + column;
                // Row 2, column 2 is index 16; with 2 leading blanks that is day 15. Blank cells
                // fall below 1 or beyond the month's length.
                const int day = index - columnOf(month, firstDayOfWeek()) + 1;
                return day >= 1 && day <= month.daysInMonth() ? QDate(month.year(), month.month(), day) : QDate();
            }
            top = bottom;
        }
        return {};
    }

    Qt::DayOfWeek firstDayOfWeek() const { return picker_->locale_.firstDayOfWeek(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const RangePickerStyle& st = picker_->style_;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QDate first = picker_->first_;
        // While just one day is chosen it serves as both ends, so it gets a dot and no band.
        const QDate last = picker_->last_.isValid() ? picker_->last_ : first;
        int top = 0;
        for (QDate month : months_) {
            const int height = kMonthTitle + weeksOf(month) * cell();
            // Months outside the area to repaint are skipped, but their height still counts
            // towards top.
            if (QRect(0, top, width(), height).intersects(event->rect())) {
                p.setFont(st.month.font());
                p.setPen(or_(st.month.color, st.text));
                p.drawText(QRect(left() + 8, top, 7 * cell(), kMonthTitle), Qt::AlignLeft | Qt::AlignVCenter,
                           picker_->locale_.standaloneMonthName(month.month()) + QLatin1Char(' ')
                               + QString::number(month.year()));
                p.setFont(st.day.font());
                for (int d = 1; d <= month.daysInMonth(); ++d)
                    paintDay(p, QDate(month.year(), month.month(), d), first, last);
            }
            top += height;
        }
    }

private:
    int cell() const { return picker_->style_.cell; }
    // Centres the seven columns; a widget narrower than them starts at 0.
    int left() const { return std::max(0, (width() - 7 * cell()) / 2); }

    void paintDay(QPainter& p, QDate day, QDate first, QDate last)
    {
        const RangePickerStyle& st = picker_->style_;
        const QRectF box = rectOf(day);
        const bool chosenEnd = first.isValid() && (day == first || day == last);
        const bool between = first.isValid() && day > first && day < last;
        if (between || (chosenEnd && first != last)) {
            // The band joining the first and the last day runs behind them.
            QRectF band = box.adjusted(0, 4, 0, -4);
            // At either end the band covers half the cell, from the dot's centre towards the other
            // end.
            if (day == first)
                band.setLeft(box.center().x());
            if (day == last)
                band.setRight(box.center().x());
            p.fillRect(band, st.between);
        }
        const QRectF dot = box.adjusted(4, 4, -4, -4);
        // A chosen end is a filled dot. Otherwise the last offered day gets a ring, so it loses
        // the ring once chosen.
        if (chosenEnd) {
            p.setPen(Qt::NoPen);
            p.setBrush(st.primary);
            p.drawEllipse(dot);
        } else if (day == picker_->offer_.lastDay) {
            p.setPen(QPen(st.primary, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(dot);
        }
        QColor text = picker_->canChoose(day) ? st.text : st.mutedText;
        if (chosenEnd)
            text = st.onPrimary;
        p.setPen(text);
        p.drawText(box, Qt::AlignCenter, QString::number(day.day()));
    }

    DateRangePicker* picker_;
    // The first day of each offered month, in order; all positions are worked out from this list.
    QList<QDate> months_;
};

namespace {

// The weekday heads over the days.
class WeekdayHeads : public QWidget {
public:
    WeekdayHeads(const RangePickerStyle& style, const QLocale& locale, QWidget* parent = nullptr)
        : QWidget(parent), style_(style), locale_(locale)
    {
        setFixedHeight(style.cell * 3 / 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(style_.day.font());
        p.setPen(style_.mutedText);
        const int cell = style_.cell;
        // Same formula as Months::left(), so the heads sit over their columns when both widgets
        // are equally wide.
        const int left = std::max(0, (width() - 7 * cell) / 2);
        const int firstDay = int(locale_.firstDayOfWeek());
        for (int c = 0; c < 7; ++c) {
            // Rotates Qt's weekdays 1 to 7: with Sunday first, c = 0 gives 6 % 7 + 1 = 7 and c = 1
            // gives 7 % 7 + 1 = 1.
            const int weekday = (firstDay - 1 + c) % 7 + 1;
            p.drawText(QRect(left + c * cell, 0, cell, height()), Qt::AlignCenter,
                       locale_.dayName(weekday, QLocale::NarrowFormat));
        }
    }

private:
    RangePickerStyle style_;
    QLocale locale_;
};

QLocale uiLocale()
{
    return QLocale(engine::Localization::instance().currentCode());
}

}  // namespace

DateRangePicker::DateRangePicker(RangePicker offer, const RangePickerStyle& style, QLocale locale, QWidget* parent)
    : QWidget(parent)
    , offer_(offer)
    , style_(style)
    , locale_(std::move(locale))
    , first_(offer.initialFirst)
    , last_(offer.initialLast)
{
    setObjectName(QStringLiteral("dateRangePicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style.padding, style.padding, style.padding, style.padding);
    column->setSpacing(8);

    title_ = new QLabel;
    title_->setTextFormat(Qt::PlainText);
    applyText(title_, style.title);
    column->addWidget(title_);
    column->addWidget(new WeekdayHeads(style, locale_));

    months_ = new Months(this);
    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(months_);
    scroll_->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() turns this property on, so it is cleared after that call; otherwise
    // the days would cover the picker's own background.
    months_->setAutoFillBackground(false);
    styleScrollBars(scroll_, {.width = 3, .margin = 1, .minHandle = 24, .handle = style.mutedText,
                              .handleActive = style.primary});
    // With cells of 40 the view is at most 280 high, and shorter when the months need less.
    scroll_->setFixedHeight(std::min(months_->contentHeight(), kShownWeeks * style.cell));
    scroll_->setMinimumWidth(7 * style.cell + 8);
    column->addWidget(scroll_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new Button(i18n("cancelTitle"), style.cancel, [this] {
        emit answered(std::nullopt);
    });
    // A single chosen day is answered as a range that starts and ends on it.
    ok_ = new Button(i18n("okTitle"), style.ok, [this] {
        if (first_.isValid())
            emit answered(DayRange{first_, last_.isValid() ? last_ : first_});
    });
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    column->addLayout(buttons);

    // Needs the title, the OK button and the months, so it comes after all of them are created.
    chosenChanged();
    // The last day shows at once (the selection is usually near it).
    const QDate shown = first_.isValid() ? first_ : offer_.lastDay;
    // Queued so that it runs from the event loop, after the constructor has finished; with this as
    // the context, the call is dropped if the picker is destroyed first. The margin of half the
    // view's height brings the day near the middle.
    QMetaObject::invokeMethod(this, [this, shown] {
        if (scroll_->verticalScrollBar())
            scroll_->ensureVisible(0, months_->rectOf(shown).center().y(), 0, scroll_->height() / 2);
    }, Qt::QueuedConnection);
}

// Without a navigator the result is empty at once. The context is used only before the coroutine
// suspends, so it need not outlive the wait; the offer is taken by value and lives in the
// coroutine.
QCoro::Task<std::optional<DayRange>> DateRangePicker::pick(QWidget* context, RangePicker offer)
{
    engine::Navigator* nav = engine::Navigator::of(context);
    if (!nav)
        co_return std::nullopt;
    const StyleSet& styles = layoutKit().styles();
    auto* picker = new DateRangePicker(offer, styles.record.rangePicker, uiLocale());
    engine::Route::ModalOptions options;
    options.barrierColor = styles.palette.barrier;
    options.placement = engine::Route::Placement::Centered;
    engine::Route* route = nav->openModal(picker, options, QStringLiteral("dateRangePicker"));
    QObject::connect(picker, &DateRangePicker::answered, route, [route](std::optional<DayRange> days) {
        route->close(days ? QVariant::fromValue(*days) : QVariant());
    });
    co_return co_await route->resultAs<DayRange>();
}

RangePick DateRangePicker::defaultPick()
{
    // The lambda captures nothing and merely returns pick()'s task, so the wait does not depend on
    // the lambda staying alive.
    return [](QWidget* context, RangePicker offer) { return pick(context, offer); };
}

// Looks at the navigator's current route alone: a picker covered by another route is not found and
// the result is null.
DateRangePicker* DateRangePicker::current(const QWidget* context)
{
    engine::Navigator* nav = engine::Navigator::of(context);
    engine::Route* top = nav ? nav->current() : nullptr;
    return top ? qobject_cast<DateRangePicker*>(top->content()) : nullptr;
}

QString DateRangePicker::titleText() const
{
    if (!first_.isValid())
        return i18n("timePickerTitle");
    // With one day chosen, the same date stands on both sides of the tilde.
    const QDate last = last_.isValid() ? last_ : first_;
    return first_.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" ~ ") + last.toString(QStringLiteral("yyyy-MM-dd"));
}

// Keeps last_ either invalid or not before first_. Tapping the 10th and then the 14th gives 10 to
// 14, and a further tap on the 12th starts over from there. Tapping the 10th twice completes a
// one-day range.
void DateRangePicker::tapDay(QDate day)
{
    if (!canChoose(day))
        return;
    // A first tap, or a tap after a whole range or before the first day, starts over.
    if (!first_.isValid() || last_.isValid() || day < first_) {
        first_ = day;
        last_ = QDate();
    } else {
        last_ = day;
    }
    chosenChanged();
}

// Returns the day's cell in the picker's coordinates and scrolls it into view as a side effect.
// The scrolling must come before mapTo(), because it moves the months within the picker.
QRect DateRangePicker::dayRect(QDate day)
{
    const QRect inMonths = months_->rectOf(day);
    if (inMonths.isEmpty())
        return {};
    scroll_->ensureVisible(inMonths.center().x(), inMonths.center().y(), 0, inMonths.height());
    return QRect(months_->mapTo(this, inMonths.topLeft()), inMonths.size());
}

QSize DateRangePicker::sizeHint() const
{
    const QSize inner = layout() ? layout()->sizeHint() : QSize();
    // With cells of 40 and a padding of 16 the width is at least 280 + 32 + 8 = 320, matching the
    // scroll area's minimum width plus the padding on both sides.
    return {std::max(inner.width(), 7 * style_.cell + 2 * style_.padding + 8), inner.height()};
}

void DateRangePicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, rect(), style_.radius, style_.background);
}

// Must follow each change to first_ or last_, since neither the title nor the painted days notice
// it by themselves.
void DateRangePicker::chosenChanged()
{
    title_->setText(titleText());
    ok_->setEnabled(first_.isValid());
    months_->update();
}

}  // namespace kit
