#pragma once
// The site information fetched at start-up, and the player's referral code.

#include <QString>
#include <optional>

class JsonValue;

struct SiteInfo {
    std::optional<QString> title;
    std::optional<QString> currency;
    std::optional<QString> livechatLicense;
    std::optional<QString> referralDefaultCode;

    static SiteInfo fromJson(const JsonValue& value);
};

struct Referral {
    std::optional<QString> code;  // the screens build the referral link from it

    static Referral fromJson(const JsonValue& value);
};
