/*
 * Reads a three-language text from a JSON object and picks one language; title() hands the current
 * request language to titleFor(), so both follow one rule.
 */
#include "model/lang_title.h"

#include "model/json_reader.h"
#include "model/record_locale.h"

LangTitle LangTitle::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("LangTitle");
    return LangTitle{o.optText("cn"), o.optText("en"), o.optText("ms")};
}

std::optional<QString> LangTitle::title() const { return titleFor(record_locale::requestLanguage()); }

std::optional<QString> LangTitle::titleFor(const QString& requestLanguage) const {
    // Exact, case-sensitive match: "zh-CN" falls through to en.
    if (requestLanguage == u"zh-cn") return cn;
    if (requestLanguage == u"ms-my") return ms;
    return en;
}
