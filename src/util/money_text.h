#pragma once
// Money figures as the money screens write them: an amount or a range of limits with the site
// currency (whole numbers, two blanks before the currency), and the turnover rows (current
// over required, with how far the bar fills and whether the target is met). The currency is
// the caller's (the site information's "currency", empty when unknown).

#include <QString>
#include <optional>

namespace money_text {

// "500  MYR"; empty without an amount.
QString getAmount(std::optional<qint64> amount, const QString& currency);

// The range line of a bank card: "100 ~ 5000  MYR", "100 ~   MYR" without a maximum, and
// empty without a minimum (whatever the maximum).
QString getAmountRange(std::optional<qint64> min, std::optional<qint64> max, const QString& currency);

// The range in a form's amount label and hint: every missing part is left empty, so before
// the limits are known it reads " ~   MYR".
QString limitsText(std::optional<qint64> min, std::optional<qint64> max, const QString& currency);

// An account detail as a card shows it: empty for a value that names nothing, as the site's
// lone dash for an order that has no account to pay into ("-", "--", blanks); else the value.
QString accountDetail(const QString& value);

// The shortest decimal that reads back as the same double; a whole number keeps ".0"
// (1500 -> "1500.0", 0.1 -> "0.1").
QString shortestDecimal(double value);

// One turnover row: "current/required", how far the bar fills (0 to 1) and whether the target
// is met (the bar's colour). A required 0 leaves the bar empty; 0 over 0 is not met.
struct FlowRow {
    QString figures;
    double fill = 0;
    bool reached = false;
};
FlowRow flowRow(double current, double required);

}  // namespace money_text
