#pragma once
// The date-range picker of the record filters (Qt has none): whole days between a first and a
// last day that can be chosen, months one under the other, today ringed, an initial selection,
// and Cancel and OK. A first tap chooses the first day, a second tap on that day or later the last
// day (a tap before the first day starts over there); OK with one day chosen answers that day
// alone. Month and weekday names follow the UI language.
//
// pick() opens it over the window as a modal route and answers the days chosen, or none when
// it was cancelled (Cancel, a tap beside it, the back gesture). A screen holds the picker to use
// as a RangePick, so that a test can answer in its place.

#include "kit/records/record_filter.h"
#include "kit/style.h"

#include <QCoroTask>
#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QScrollArea;

namespace engine {
class Route;
}

namespace kit {

class Button;

// The first and the last day chosen.
using DayRange = std::pair<QDate, QDate>;
// Asks the player for days as the picker offers them; none when cancelled.
using RangePick = std::function<QCoro::Task<std::optional<DayRange>>(QWidget* context, RangePicker offer)>;

class DateRangePicker : public QWidget {
    Q_OBJECT
public:
    DateRangePicker(RangePicker offer, const RangePickerStyle& style, QLocale locale = QLocale(),
                    QWidget* parent = nullptr);

    // Opens the picker over the window that holds `context` with the layout's picker style.
    static QCoro::Task<std::optional<DayRange>> pick(QWidget* context, RangePicker offer);
    // The picker as a screen holds it by default.
    static RangePick defaultPick();
    // The picker on show over the window that holds `context`; nullptr when none.
    static DateRangePicker* current(const QWidget* context);

    const RangePicker& offer() const { return offer_; }
    QDate firstChosen() const { return first_; }
    QDate lastChosen() const { return last_; }
    bool canChoose(QDate day) const { return day >= offer_.firstDay && day <= offer_.lastDay; }
    // What the title line reads: the chosen days ("2024-05-01 ~ 2024-05-05"), or the hint.
    QString titleText() const;

    // A tap on a day (ignored for a day that cannot be chosen).
    void tapDay(QDate day);
    // Where a day's box is, in the picker's coordinates (scrolled into view first); empty for a
    // day outside the months shown.
    QRect dayRect(QDate day);
    Button* okButton() const { return ok_; }
    Button* cancelButton() const { return cancel_; }

    QSize sizeHint() const override;

signals:
    // OK: the days chosen. Cancel: none.
    void answered(std::optional<kit::DayRange> days);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Months;
    void chosenChanged();

    RangePicker offer_;
    RangePickerStyle style_;
    QLocale locale_;
    QDate first_;
    QDate last_;
    QLabel* title_;
    QScrollArea* scroll_;
    Months* months_;
    Button* cancel_;
    Button* ok_;
};

}  // namespace kit
