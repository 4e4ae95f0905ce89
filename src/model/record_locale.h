#pragma once
// The language the records pick their texts in. The session settings hand it here at start and
// at every change of language, so the readers stand alone and never reach up for it.

#include <QString>

namespace record_locale {
// The language text ("en", "zh", "zh_CN", "ms_MY", "vi"); "en" until one is set.
QString languageText();
// The request-language value of the language text ("en-us", "zh-cn", "ms-my", "vi-VN").
QString requestLanguage();
// The request-language value of any language text; "en-us" for one it does not know.
QString requestLanguageOf(const QString& languageText);
// Called by the session settings whenever their language is set or restored.
void setLanguageText(const QString& text);
}  // namespace record_locale
