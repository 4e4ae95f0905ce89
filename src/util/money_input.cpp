/*
 * Reads typed amounts, PINs and serials, taking only the digits 0 to 9. AmountRule::read builds on
 * readWhole: the text must first be a whole number, then above 0, and only then are the limits
 * looked at.
 */
#include "util/money_input.h"

#include <limits>

namespace money_input {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool allDigits(QStringView text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    return true;
}
}  // namespace

std::optional<qint64> readWhole(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Accumulated as a negative number so that the lowest 64-bit value fits as well.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tests before multiplying, as signed overflow is undefined. Division rounds towards zero,
        // so the bound is exact: after 922337203685477580 a digit 8 still fits and a 9 is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The lowest value has no positive counterpart in 64 bits, so 9223372036854775808 is read only
    // with a minus sign.
    if (value == lowest)
        return std::nullopt;
    return -value;
}

QString digitsOnly(QStringView text, int maxLength)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // The limit counts digits kept, not characters read: "1-234" with a limit of 3 gives
        // "123".
        if (maxLength > 0 && out.size() >= maxLength)
            break;
        if (isDigit(c))
            out.append(c);
    }
    return out;
}

bool isPin(QStringView text) { return allDigits(text, pinLength); }

bool isSerial(QStringView text) { return allDigits(text, serialLength); }

bool movesToNextBox(int boxIndex, QStringView text)
{
    // 16 / 4 - 1 is 3, so boxes 0 to 2 move on and the last one keeps the focus.
    return boxIndex >= 0 && boxIndex < serialLength / serialBoxLength - 1 && text.size() >= serialBoxLength;
}

}  // namespace money_input

std::optional<qint64> AmountRule::read(QStringView text) const
{
    const std::optional<qint64> amount = money_input::readWhole(text);
    if (!amount || *amount <= 0)
        return std::nullopt;
    // One missing limit counts as having none; the other is then not compared.
    if (!min || !max) {
        if (withoutLimits == WithoutLimits::refuseAll)
            return std::nullopt;
        return amount;
    }
    if (*amount < *min || *amount > *max)
        return std::nullopt;
    return amount;
}
