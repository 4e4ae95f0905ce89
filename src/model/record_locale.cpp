#include "model/record_locale.h"

// Until the session settings exist the client speaks English.
namespace record_locale {
QString languageText() { return QStringLiteral("en"); }
QString requestLanguage() { return QStringLiteral("en-us"); }
}  // namespace record_locale
