// What the record sources reach outside the model, reduced to fixed answers for the fuzz build:
// the language and the site origin only shape getters, never what a reader accepts.
#include "model/record_locale.h"
#include "util/constants.h"
#include "util/type_util.h"

namespace record_locale {
QString languageText() { return QStringLiteral("en"); }
QString requestLanguage() { return QStringLiteral("en-us"); }
}  // namespace record_locale

const QString& Constants::imgDomain() {
    static const QString origin = QStringLiteral("https://site.invalid");
    return origin;
}

QString type_util::gmLogoUrl(GameMaker maker) { return Constants::imgDomain() + gmLogoCode(maker); }
