/*
 * Reads the deposit types, each with its title and its list of channels. PType opens the envelope,
 * PTypeData reads one type, and that calls TitleLang and MyPChannel for the nested parts.
 */
#include "model/money/p_type.h"

#include "model/json_reader.h"

TitleLang TitleLang::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("TitleLang");
    // Filled by position: keep cn, en, ms in the order the struct declares them.
    TitleLang t{o.optText("cn"), o.optText("en"), o.optText("ms")};
    o.expect("vi", JsonKind::Text, Presence::Optional);
    return t;
}

// Each field is optional, so test minAmount and maxAmount before holding an amount against them.
MyPChannel MyPChannel::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("MyPChannel");
    MyPChannel c;
    c.id = o.optWhole("id");
    c.bankCode = o.optText("bank_code");
    c.bankNumber = o.optText("bank_number");
    c.bankAccount = o.optText("bank_account");
    c.bankId = o.optWhole("bank_id");
    c.imgUrl = o.optText("img_url");
    c.maxAmount = o.optWhole("max_amount");
    c.minAmount = o.optWhole("min_amount");
    c.payId = o.optWhole("pay_id");
    c.exchangeRate = o.optText("exchange_rate");
    c.title = o.optText("title");
    o.expect("channel_id", JsonKind::Whole, Presence::Optional);
    return c;
}

PTypeData PTypeData::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("PTypeData");
    PTypeData p;
    p.id = o.whole("id");
    p.titleLang = o.record<TitleLang>("title_lang");
    p.imgUrl = o.optText("img_url");
    // The server sends "" for a type without channels.
    if (!o.value("data").isEmptyText()) p.data = o.recordListOrEmpty<MyPChannel>("data");
    // No kind is demanded here: 1 or "true" gives false instead of failing the type.
    p.isFirst = o.value("isFirst").isTrue();
    // Both 100 and "100" end up as the text "100".
    p.firstMinAmount = o.optTextOrNumberText("firstMinAmount");
    o.expect("jump_flag", JsonKind::Bool, Presence::Optional);
    o.expect("bonus_flag", JsonKind::Bool, Presence::Optional);
    return p;
}

// A missing list becomes an empty one, so unlike with Bank::data the two cannot be told apart
// afterwards.
PType PType::fromJson(const JsonValue& envelope) {
    return readEnvelope<PType>(envelope, "PType",
                               [](const JsonObject& o) { return o.recordListOrEmpty<PTypeData>("data"); });
}
