#pragma once
// A text in three languages: platform and leader-board titles, promotion labels.

#include <QString>
#include <optional>

class JsonValue;

struct LangTitle {
    std::optional<QString> cn;
    std::optional<QString> en;
    std::optional<QString> ms;

    static LangTitle fromJson(const JsonValue& value);
    // Chosen by the request language: "zh-cn" gives cn, "ms-my" ms, every other value en. The
    // chosen one is returned even when it is none: no fall-back to another language.
    std::optional<QString> title() const;
    std::optional<QString> titleFor(const QString& requestLanguage) const;
};
