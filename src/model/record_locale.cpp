/*
 * Holds one language text for the whole process and translates it to a request-language value on
 * each call, so a change takes effect at the next read.
 */
#include "model/record_locale.h"

namespace record_locale {

namespace {
QString& heldLanguageText()
{
    static QString text = QStringLiteral("en");
    return text;
}
}  // namespace

QString languageText() { return heldLanguageText(); }

QString requestLanguage() { return requestLanguageOf(heldLanguageText()); }

QString requestLanguageOf(const QString& languageText)
{
    // Matching is exact and case-sensitive: "zh_CN" gives "zh-cn", while "ZH" falls through to
    // "en-us".
    if (languageText == QLatin1String("zh") || languageText == QLatin1String("zh_CN"))
        return QStringLiteral("zh-cn");
    if (languageText == QLatin1String("vi"))
        return QStringLiteral("vi-VN");
    if (languageText == QLatin1String("ms_My") || languageText == QLatin1String("ms_MY"))
        return QStringLiteral("ms-my");
    return QStringLiteral("en-us");
}

void setLanguageText(const QString& text) { heldLanguageText() = text; }

}  // namespace record_locale
