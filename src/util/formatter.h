#pragma once
// Amounts as the player reads them, the same on every screen: digits grouped by three with
// ",", a "." before the decimals, at most three decimals and no trailing zeros
// (the en-US pattern "#,##0.###").

#include <QString>
#include <optional>

namespace formatter {

// Empty text when there is no amount.
QString formatAmountToStr(std::optional<double> amount);

// Rounds to two decimals first (toPrecision), then formats as formatAmountToStr does.
QString formatDoubleToStr(std::optional<double> amount);

// The number written with exactly two decimals and read back: rounding to the nearest
// hundredth of the value the double really holds (1.005 is 1.00499... and gives 1.0).
double toPrecision(double value);

}  // namespace formatter
