#pragma once
// Conversions between a theme entry and the text saved for it in the preferences ("AppTheme",
// "T5AppTheme"): the entry's position in its compiled-in list, as a plain decimal number.

#include <QString>
#include <optional>

struct AppTheme;
struct T5AppTheme;

namespace type_util {

// "0" to "29"; "-1" for a theme that is not an entry of allThemes().
QString themeStyleToString(const AppTheme& theme);
// The entry whose index the text is; nullptr for no text, and for any text that
// themeStyleToString cannot have written (not plain digits, or no such entry).
const AppTheme* strToThemeStyle(const std::optional<QString>& text);

// The same for the template-5 list: "0" or "1".
QString t5ThemeStyleToString(const T5AppTheme& theme);
const T5AppTheme* strToT5ThemeStyle(const std::optional<QString>& text);

}  // namespace type_util
