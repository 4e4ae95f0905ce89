#pragma once
// The kit's day picker driven as a player drives it: a row of a column scrolled into view, then
// tapped; a whole day chosen column by column and confirmed with OK; a column dragged, flung or
// turned with the wheel.

#include "kit/button.h"
#include "kit/date_picker.h"
#include "kit/list_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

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

// Taps the year, the month and the day of `day`, without OK; false when one of them is not
// listed or the picker did not come to that day.
inline bool tapDay(kit::DatePicker* picker, QDate day)
{
    using Column = kit::DatePicker::Column;
    return tapValue(picker, Column::year, day.year()) && tapValue(picker, Column::month, day.month())
           && tapValue(picker, Column::day, day.day()) && picker->chosen() == day;
}

// Presses the middle of the column, moves it by `dy` pixels in `steps` moves `msPerStep` apart
// (by the events' own clock: nothing waits) and lets go where the last move ended. Slow moves end
// still; quick ones fling the column on.
inline void dragColumn(kit::DatePicker* picker, kit::DatePicker::Column column, int dy, int steps = 10,
                       int msPerStep = 100)
{
    static ulong clock = 1000;
    QWidget* target = picker->list(column)->viewport();
    const QPoint from = target->rect().center();
    const auto send = [target](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(clock);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i) {
        clock += ulong(msPerStep);
        send(QEvent::MouseMove, from + QPoint(0, dy * i / steps), Qt::LeftButton);
    }
    clock += 1;
    send(QEvent::MouseButtonRelease, from + QPoint(0, dy), Qt::NoButton);
    clock += 1000;
}

// A fling of the column: 400 pixels in 50 ms, let go while moving (positive: downwards, towards
// the earlier rows).
inline void flingColumn(kit::DatePicker* picker, kit::DatePicker::Column column, int direction)
{
    dragColumn(picker, column, direction > 0 ? 400 : -400, 5, 10);
}

// Turns the wheel over the column by `units` (QWheelEvent::angleDelta: 120 a notch; positive
// turns away from the player, towards the earlier rows).
inline void turnColumn(kit::DatePicker* picker, kit::DatePicker::Column column, int units)
{
    QWidget* target = picker->list(column)->viewport();
    const QPoint at = target->rect().center();
    QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, units), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &turn);
}

// Taps the year, the month and the day of `day`, then OK; false when one of them is not listed
// or the picker did not come to that day.
inline bool pickDay(kit::DatePicker* picker, QDate day)
{
    if (!tapDay(picker, day))
        return false;
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    return true;
}

}  // namespace test_support
