#pragma once
// The birthday of the account-binding screens of every layout: the field takes no typing (a
// cover lies over it and turns a tap into the picker), and the kit's day picker (kit::pickDate)
// offers the days from 1 January 1900 to today, today chosen when it opens, in the player's
// language, in the layout's frame and picker style.

#include <QColor>
#include <QDate>
#include <functional>

class QWidget;
namespace engine {
class Route;
}

namespace kit {

class FormField;

// The first day the picker offers.
inline QDate firstBirthday() { return QDate(1900, 1, 1); }

// Lays a cover over `field`: its text cannot be typed or focused, and a tap on it runs `onTap`.
QWidget* coverForTaps(FormField* field, std::function<void()> onTap);

// Opens the picker over `context`; `picked` is told the day chosen (not when the picker is
// cancelled or closed without one, nor once `context` has gone). `highlight` marks the chosen
// year, month and day, written in white on it.
engine::Route* pickBirthday(QWidget* context, const QColor& highlight, std::function<void(QDate)> picked);

}  // namespace kit
