/*
 * Reads small site items from JSON, most of them straight member copies. The bottom bar differs:
 * its reader takes the whole reply envelope and draws its entries from "data".
 */
#include "model/site_content.h"

#include "model/json_reader.h"
#include "util/constants.h"

SiteFloat SiteFloat::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("SiteFloat");
    SiteFloat f;
    f.position = o.optWhole("position");
    f.url = o.optText("url");
    f.hallId = o.whole("hall_id");
    f.target = o.optWhole("target");
    f.filePath = o.optText("file_path");
    o.expect("sort", JsonKind::Whole, Presence::Optional);
    return f;
}

QString SiteFloat::imgUrl() const {
    // Without this test the optional would be dereferenced while empty. A path "a/b.png" gives the
    // origin plus "/a/b.png"; an empty but present path still gives the origin plus "/".
    if (!filePath) return QString();
    return Constants::imgDomain() + u'/' + *filePath;
}

OnlineService OnlineService::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("OnlineService");
    OnlineService s;
    s.type = o.optText("type");
    s.title = o.optText("title");
    s.link = o.optText("link");
    std::optional<QString> path = o.optText("qrcode_path");
    std::optional<QString> url = o.optText("qrcode_url");
    // The choice depends on presence, not content: an empty "qrcode_path" that is present still
    // wins over "qrcode_url".
    s.qrcodePath = path ? path : url;
    s.iconUrl = o.optText("icon_url");
    return s;
}

AppDlUrls AppDlUrls::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("AppDlUrls");
    // Filled by position, so this order has to follow the field order of AppDlUrls; all four share
    // one type and a mix-up would compile.
    return AppDlUrls{o.optText("ios_app_download_tips"), o.optText("ios_app_service_url"),
                     o.optText("ios_app_url"), o.optText("android_app_url")};
}

TabBarData TabBarData::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("TabBarData");
    TabBarData t;
    // All three members go into plain fields, so a bar entry has no way to mark one as missing.
    t.id = o.whole("id");
    t.imgUrl = o.text("img_url");
    t.text = o.text("text");
    return t;
}

TabBarModel TabBarModel::fromJson(const JsonValue& envelope) {
    return readEnvelope<TabBarModel>(envelope, "TabBarModel",
                                     [](const JsonObject& o) { return o.recordList<TabBarData>("data"); });
}

RedPacket RedPacket::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("RedPacket");
    RedPacket r;
    r.id = o.optWhole("id");
    r.imagesPath = o.optText("images_path");
    o.expect("issued", JsonKind::Whole, Presence::Optional);
    return r;
}
