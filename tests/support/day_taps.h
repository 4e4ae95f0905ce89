#pragma once
// The kit's day picker driven as a player drives it: a row of a column scrolled into view, then
// tapped; a whole day chosen column by column and confirmed with OK.

#include "kit/button.h"
#include "kit/date_picker.h"
#include "kit/list_view.h"

#include <QCoreApplication>
#include <QTest>

namespace test_support {

// Taps `value` in the column; false when the column does not list it or cannot show it.
inline bool tapValue(kit::DatePicker* picker, kit::DatePicker::Column column, int value)
{
    const QModelIndex row = picker ? picker->rowOf(column, value) : QModelIndex();
    if (!row.isValid())
        return false;
    kit::ListView* list = picker->list(column);
    // As a player's next tap comes: after the column has been laid out again for a choice that
    // changed its rows.
    QCoreApplication::processEvents();
    list->scrollTo(row);
    const QRect box = list->visualRect(row);
    if (!list->viewport()->rect().contains(box.center()))
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    return true;
}

// Taps the year, the month and the day of `day`, then OK; false when one of them is not listed
// or the picker did not come to that day.
inline bool pickDay(kit::DatePicker* picker, QDate day)
{
    using Column = kit::DatePicker::Column;
    if (!tapValue(picker, Column::year, day.year()) || !tapValue(picker, Column::month, day.month())
        || !tapValue(picker, Column::day, day.day()) || picker->chosen() != day)
        return false;
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    return true;
}

}  // namespace test_support
