#pragma once
// The kit's day picker, as a phone asks for one day: three columns side by side (the years, the
// months in the player's language, the days of the month chosen) in the layout's dialog frame
// (kit::LayoutKit::framed), the chosen day written over them, Cancel and OK under them. One tap
// on a year, a month or a day chooses it; nothing is typed. A column turned as a wheel (dragged,
// flicked, the mouse wheel) comes to rest with a row in its middle band, and that row is chosen
// as a tap would choose it; OK while a column still turns takes the row the band shows then.
// Only days between the first and the last day offered are listed (never a 31 February, never a
// day past the last): a year or month chosen whose days stop earlier moves the day to the last
// one it has. A column scrolls as the kit's lists do, and the chosen rows stand in its middle
// band, level with each other (a column can scroll its first and last rows there too). The look
// is the layout's picker style (kit::PickerStyle: the rows, the title, the two buttons).
//
// Partners: kit::ListView (the columns), kit::Button, kit::LayoutKit::framed; the birthday of the
// account-binding screens (kit::pickBirthday).

#include "kit/style.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QModelIndex;
class QStandardItemModel;

namespace engine {
class Route;
}

namespace kit {

class Button;
class ListView;

struct DateOffer {
    QString title;  // none: no title over the columns
    QDate first;    // the earliest day that can be chosen
    QDate last;     // the latest
    QDate initial;  // chosen when it opens (brought between first and last)
    QLocale locale;  // the month names
};

class DatePicker : public QWidget {
    Q_OBJECT
public:
    enum class Column { year, month, day };

    DatePicker(DateOffer offer, const PickerStyle& look, int width, QWidget* parent = nullptr);
    ~DatePicker() override;

    const DateOffer& offer() const { return offer_; }
    QDate chosen() const { return chosen_; }
    // The column's list; each row holds its year, month or day as Qt::UserRole.
    ListView* list(Column column) const;
    // The row of `value` in the column; an invalid index when the column does not list it.
    QModelIndex rowOf(Column column, int value) const;
    Button* okButton() const { return ok_; }
    Button* cancelButton() const { return cancel_; }
    // What the line over the columns reads: the chosen day as the field will show it.
    QString chosenText() const;
    // The line over the columns itself.
    QLabel* headline() const { return headline_; }

    // A tap on a row of a column, or the row a turned column rests on (a value the column does
    // not list is ignored).
    void choose(Column column, int value);

signals:
    // OK: the day chosen.
    void answered(QDate day);
    void cancelled();

private:
    struct Lane;
    // Lists the months of the chosen year and the days of the chosen month, keeping each
    // column where it was scrolled when its first row stays.
    void refill();
    void fill(Lane& lane, int from, int to);
    void showChosen(Lane& lane);

    DateOffer offer_;
    PickerStyle look_;
    QDate chosen_;
    QLabel* headline_ = nullptr;
    std::vector<std::unique_ptr<Lane>> lanes_;
    Button* cancel_ = nullptr;
    Button* ok_ = nullptr;
};

// Opens the picker over `context` in the layout's frame; `picked` is told the day chosen by OK
// (not when it is cancelled or closed beside, nor once `context` has gone). Answers the route.
engine::Route* pickDate(QWidget* context, DateOffer offer, const PickerStyle& look, std::function<void(QDate)> picked);

// The picker of an open route, for tests that tap it; nullptr when `route` holds none.
DatePicker* datePicker(engine::Route* route);

}  // namespace kit
