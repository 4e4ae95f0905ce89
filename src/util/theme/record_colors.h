#pragma once
// The colours the record cards of every layout give a record's status and amount, as the site's
// products give them. Written as 0xAARRGGBB; util/record_text.h picks among them by a record's
// values.

#include <QRgb>

namespace record_colors {

inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb black = 0xFF000000;

// The report centre's cards: a loss and a gain (an order's actual amount: a positive amount red,
// zero green).
inline constexpr QRgb reportRed = 0xFFF3564A;
inline constexpr QRgb reportGreen = 0xFF39C870;
// The default layout's bet card: a loss and a win.
inline constexpr QRgb betCardRed = 0xFFF44336;
inline constexpr QRgb betCardGreen = 0xFF4CAF50;
// The default layout's transaction card: a negative and a positive amount.
inline constexpr QRgb transCardRed = 0xFF900E0E;
inline constexpr QRgb transCardGreen = 0xFF81C784;

// A promotion record's status: 1 and 2.
inline constexpr QRgb promoStatus1 = 0xFF88B253;
inline constexpr QRgb promoStatus2 = 0xFFF05036;

// A deposit or withdrawal order's status 1; any status but 1 and 2 on the report centre's card
// and on the default card.
inline constexpr QRgb orderStatus1 = 0xFF70CB45;
inline constexpr QRgb reportOrderOtherStatus = 0xFFC3C3C3;
inline constexpr QRgb pointCardOtherStatus = 0xFF9E9E9E;

// The default bet card's status: 4, 2 and 1.
inline constexpr QRgb betStatus4 = 0xFFE38B38;
inline constexpr QRgb betStatus2 = 0xFF496EA9;
inline constexpr QRgb betStatus1 = 0xFF367572;

}  // namespace record_colors
