/*
 * Reads promotions, join records and the daily log-in bonus from JSON objects. Members that may be
 * missing stay optional in the structs, while the button type is reduced to one of three values
 * with a fallback. DailyLoginInfo reads its "bonus" list as DailyBonus records, so the two readers
 * work as a pair.
 */
#include "model/promotion.h"

#include "model/json_reader.h"

Promotion Promotion::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Promotion");
    Promotion p;
    p.id = o.optWhole("id");
    p.title = o.optText("title");
    p.type = o.optWhole("type");
    p.startTime = o.optWhole("start_time");
    p.endTime = o.optWhole("end_time");
    p.buttonTitle = o.optText("button_title");
    p.content = o.optText("content");
    // Only 2 and 3 have a meaning of their own. The fallback 0 lands in the default case, as do 1
    // or 7, so an unfamiliar number shows the promotion instead of following a link.
    switch (o.wholeOr("button_type", 0)) {
    case 2: p.buttonType = PromoButtonType::externalLink; break;
    case 3: p.buttonType = PromoButtonType::internalLink; break;
    default: p.buttonType = PromoButtonType::show; break;
    }
    p.buttonUrl = o.optText("button_url");
    p.subtitle = o.optText("subtitle");
    p.imagesPath = o.optText("images_path");
    p.distributionType = o.optWhole("distribution_type");
    // The four members below are named with their kinds but have no field in Promotion.
    o.expect("people", JsonKind::Whole, Presence::Optional);
    o.expect("count_type", JsonKind::Whole, Presence::Optional);
    o.expect("count", JsonKind::Whole, Presence::Optional);
    o.expect("balance", JsonKind::Text, Presence::Optional);
    return p;
}

PromotionDetail PromotionDetail::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("PromotionDetail");
    PromotionDetail d;
    d.id = o.optWhole("id");
    d.bonus = o.optText("bonus");
    // The type and status texts are plain LangTitle members, not optional ones, so the struct
    // itself cannot tell a missing text from an empty one.
    d.typeText = o.record<LangTitle>("type_text");
    d.status = o.optWhole("status");
    d.statusText = o.record<LangTitle>("status_text");
    d.successTime = o.optWhole("success_time");
    o.expect("p_id", JsonKind::Whole, Presence::Optional);
    o.expect("user_id", JsonKind::Whole, Presence::Optional);
    o.expect("remark", JsonKind::Text, Presence::Optional);
    o.expect("title", JsonKind::Text, Presence::Optional);
    o.expect("account", JsonKind::Text, Presence::Optional);
    return d;
}

DailyBonus DailyBonus::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("DailyBonus");
    // Filled by position in the order the struct declares its fields. Both are optional texts, so
    // reordering them in the header would swap days and amount without a compile error.
    DailyBonus b{o.optText("days"), o.optText("amount")};
    o.expect("turnover", JsonKind::Text, Presence::Optional);
    return b;
}

DailyLoginInfo DailyLoginInfo::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("DailyLoginInfo");
    DailyLoginInfo d;
    d.loginDate = o.optText("login_date");
    d.loginDays = o.optWhole("login_days");
    d.dailyAmount = o.optText("daily_amount");
    d.allDays = o.optText("all_days");
    d.bonus = o.recordList<DailyBonus>("bonus");
    o.expect("user_id", JsonKind::Whole, Presence::Optional);
    return d;
}
