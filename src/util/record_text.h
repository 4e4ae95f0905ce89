#pragma once
// Texts and colours the record cards of every layout pick by a record's values: the status
// text by language, the colour of an amount by its sign, the colours and pictures of a status
// number. The cards only draw what these answer.

#include "util/theme/record_colors.h"

#include <QColor>
#include <QString>
#include <optional>

namespace record_text {

// Whether the language text of Settings asks for the Chinese texts ("zh" or "zh_CN").
bool isChinese(const QString& languageText);

// The status text of a record: its cn text for a Chinese language, its en text otherwise; ""
// when the chosen one is missing (no fall-back to the other).
QString getLocaleStatus(const std::optional<QString>& en, const std::optional<QString>& cn, const QString& languageText);

// The sign of an amount read as a decimal number; unreadable when it was not one.
enum class Sign { negative, zero, positive, unreadable };
Sign signOf(std::optional<double> amount);

// The colours an amount takes by its sign.
struct SignColors {
    QRgb negative;
    QRgb zero;
    QRgb positive;
    QRgb unreadable;

    QRgb of(Sign sign) const;
};

inline constexpr QRgb white = record_colors::white;
inline constexpr QRgb black = record_colors::black;

// Win/loss of the report centre's bet cards and the amount of its transaction cards (a missing
// win/loss counts as 0 there).
inline constexpr SignColors reportWinLost{record_colors::reportRed, black, record_colors::reportGreen, white};
// The actual amount of a deposit or withdrawal order, on both layouts' order cards: a positive
// amount is red and zero green, not the reverse.
inline constexpr SignColors orderActualAmount{white, record_colors::reportGreen, record_colors::reportRed, white};
// Win/loss of the default layout's bet card.
inline constexpr SignColors betCardWinLost{record_colors::betCardRed, black, record_colors::betCardGreen, black};
// Amount of the default layout's transaction card.
inline constexpr SignColors transCardAmount{record_colors::transCardRed, black, record_colors::transCardGreen, black};

// The status colour of a promotion record: 1 green, 2 red, anything else (or none) white.
QRgb promoStatusColor(std::optional<qint64> status);

// The status colour of a deposit or withdrawal order: 1 green, 2 black, anything else (or
// none) `other` (light grey on the report centre's card, grey on the default card).
inline constexpr QRgb reportOrderOtherStatus = record_colors::reportOrderOtherStatus;
inline constexpr QRgb pointCardOtherStatus = record_colors::pointCardOtherStatus;
QRgb orderStatusColor(std::optional<qint64> status, QRgb other);

// The default bet card's status: text colour and picture name ("winningBg" for 4, "tieBg"
// for 2, "settledBg" otherwise).
QRgb betStatusColor(qint64 status);
QString betStatusPicture(qint64 status);

}  // namespace record_text
