/*
 * Copies the site's settings and the player's referral code from JSON into optional texts, one
 * object for each struct.
 */
#include "model/site_info.h"

#include "model/json_reader.h"

SiteInfo SiteInfo::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("SiteInfo");
    SiteInfo s;
    s.title = o.optText("title");
    s.currency = o.optText("currency");
    s.livechatLicense = o.optText("livechat_license");
    s.referralDefaultCode = o.optText("referral_default_code");
    // This member and the two below have no field in SiteInfo, so screens cannot get them from
    // here.
    o.expect("default_lang", JsonKind::Text, Presence::Optional);
    o.expect("domain", JsonKind::Text, Presence::Optional);
    o.expect("file_path", JsonKind::Text, Presence::Optional);
    return s;
}

Referral Referral::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Referral");
    Referral r;
    r.code = o.optText("code");
    o.expect("QrcodeUrl", JsonKind::Text, Presence::Optional);
    o.expect("RegisterUrl", JsonKind::Text, Presence::Optional);
    return r;
}
