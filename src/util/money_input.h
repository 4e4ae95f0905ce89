#pragma once
// The rules for what a player types into the money forms: amounts, the withdrawal PIN, the
// 16-digit deposit serial. Plain values and functions: a form field takes `accepts` as its
// validator and `digitsOnly` as its character rule; the form controllers read the values.

#include <QString>
#include <QStringView>
#include <optional>

namespace money_input {

// A whole number as typed: an optional "+" or "-" and at least one digit 0-9, nothing else
// (no blanks, no decimals). None when the text is not one or does not fit 64 bits.
std::optional<qint64> readWhole(QStringView text);

// The text with every character other than 0-9 dropped, cut to `maxLength` characters when
// one is given (0 or less: no limit).
QString digitsOnly(QStringView text, int maxLength = 0);

// The withdrawal PIN: exactly four digits.
inline constexpr int pinLength = 4;
bool isPin(QStringView text);

// The deposit serial: four boxes of four digits, sent joined.
inline constexpr int serialBoxLength = 4;
inline constexpr int serialLength = 16;
bool isSerial(QStringView text);
// Whether the focus moves on from serial box `boxIndex` (0 to 3) after a change that left
// `text` in it: from the first three boxes once they hold four digits; never back.
bool movesToNextBox(int boxIndex, QStringView text);

}  // namespace money_input

// What an amount field accepts: a whole number above 0 within the inclusive limits. Without
// both limits the rule either takes any whole number above 0 or refuses every amount, as the
// form asks; no rule ever accepts 0 or less.
struct AmountRule {
    enum class WithoutLimits { acceptAny, refuseAll };

    std::optional<qint64> min;
    std::optional<qint64> max;
    WithoutLimits withoutLimits = WithoutLimits::refuseAll;

    // The amount the text stands for when the rule accepts it.
    std::optional<qint64> read(QStringView text) const;
    bool accepts(QStringView text) const { return read(text).has_value(); }
};
