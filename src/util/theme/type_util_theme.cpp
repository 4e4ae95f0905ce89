#include "util/theme/type_util_theme.h"

#include "util/theme/t5_app_theme.h"
#include "util/theme/app_theme.h"

namespace type_util {

namespace {

// A saved index is only ever written as plain ASCII digits. Anything else (a sign, blanks, an
// empty text, a number past the list) is treated as no saved choice rather than guessed at:
// start-up then keeps the built-in default instead of failing or indexing past the list.
std::optional<qsizetype> indexFromText(const std::optional<QString>& text, qsizetype count)
{
    if (!text || text->isEmpty() || text->size() > 9)
        return std::nullopt;
    qsizetype value = 0;
    for (QChar c : *text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value >= count)
        return std::nullopt;
    return value;
}

template <typename Theme>
QString indexText(const QList<const Theme*>& list, const Theme& theme)
{
    return QString::number(list.indexOf(&theme));
}

}  // namespace

QString themeStyleToString(const AppTheme& theme)
{
    return indexText(allThemes(), theme);
}

const AppTheme* strToThemeStyle(const std::optional<QString>& text)
{
    const auto index = indexFromText(text, allThemes().size());
    return index ? allThemes().at(*index) : nullptr;
}

QString t5ThemeStyleToString(const T5AppTheme& theme)
{
    return indexText(t5AllThemes(), theme);
}

const T5AppTheme* strToT5ThemeStyle(const std::optional<QString>& text)
{
    const auto index = indexFromText(text, t5AllThemes().size());
    return index ? t5AllThemes().at(*index) : nullptr;
}

}  // namespace type_util
