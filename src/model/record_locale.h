#pragma once
// The language the records pick their texts in. Records ask here instead of reaching into the
// session settings themselves, so the readers stand alone.

#include <QString>

namespace record_locale {
// The language text of Settings ("en", "zh", "zh_CN", "ms_MY", "vi").
QString languageText();
// The request-language value of Settings ("en-us", "zh-cn", "ms-my", "vi-VN").
QString requestLanguage();
}  // namespace record_locale
