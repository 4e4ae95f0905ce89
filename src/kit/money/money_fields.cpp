/*
 * Builds the options of the PIN field, whose check passes a PIN and, with mayStayEmpty, an empty
 * text.
 */
#include "kit/money/money_fields.h"

#include "engine/localization.h"
#include "util/money_input.h"

namespace kit::money_fields {

FormField::Options pin(bool mayStayEmpty)
{
    FormField::Options options;
    options.labelKey = tk("withdrawalPassword");
    options.chars = text_rules::CharSet::Digits;
    options.maxLength = money_input::pinLength;
    options.obscured = true;
    options.inputHints = Qt::ImhDigitsOnly;
    // With mayStayEmpty true, "" passes but "12" still fails.
    options.check = FormField::refusing(
        [mayStayEmpty](const QString& text) { return (mayStayEmpty && text.isEmpty()) || money_input::isPin(text); });
    return options;
}

}  // namespace kit::money_fields
