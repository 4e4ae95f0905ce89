/*
 * Reads the profile reply from the outside in: MeView opens the envelope, MeViewData reads its
 * "data" map, and that reads the nested Contact and role. Some keys are checked and then dropped,
 * so a reply can fail over a value that is not stored.
 */
#include "model/me_view.h"

#include "model/json_reader.h"

me_view::Role me_view::Role::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Role");
    o.expect("type", JsonKind::Text, Presence::Required);
    return Role{o.text("name")};
}

Contact Contact::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Contact");
    Contact c;
    c.wechat = o.optText("wechat");
    c.skype = o.optText("skype");
    c.zalo = o.optText("zalo");
    c.whatsapp = o.optText("whatsapp");
    c.qq = o.optText("qq");
    c.facebook = o.optText("facebook");
    c.telegram = o.optText("telegram");
    c.email = o.optText("email");
    c.other = o.optText("other");
    c.mobile = o.optText("mobile");
    return c;
}

MeViewData MeViewData::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("MeViewData");
    MeViewData d;
    d.account = o.text("account");
    d.bindFlag = o.whole("bind_flag");
    d.realName = o.optText("real_name");
    d.birthday = o.optText("birthday");
    d.contact = o.record<Contact>("contact");
    o.expect("nickname", JsonKind::Text, Presence::Required);
    // Called for its check alone: the Role is built and thrown away, but a role without "name"
    // still fails the profile.
    o.record<me_view::Role>("role");
    o.expect("create_time", JsonKind::Whole, Presence::Required);
    o.expect("last_login_time", JsonKind::Whole, Presence::Required);
    return d;
}

MeView MeView::fromJson(const JsonValue& envelope) {
    // record, not optRecord as in PBind: MeView::data is a plain MeViewData and cannot express
    // "none".
    return readEnvelope<MeView>(envelope, "MeView", [](const JsonObject& o) { return o.record<MeViewData>("data"); });
}
