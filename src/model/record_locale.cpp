#include "model/record_locale.h"

#include "services/settings.h"

namespace record_locale {
QString languageText() { return Settings::instance().currentLocale(); }
QString requestLanguage() { return Settings::instance().getLocale(); }
}  // namespace record_locale
