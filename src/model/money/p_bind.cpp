/*
 * Reads the withdrawal set-up and writes a bank card back to JSON. PBind opens the envelope,
 * BindData reads the limits, and the nested readers take the turnovers and cards. UserBank is the
 * one type here that goes both ways, so its reader and writer have to agree on keys.
 */
#include "model/money/p_bind.h"

#include "model/json_reader.h"

TurnOver TurnOver::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("TurnOver");
    // Filled by position, general before unique as the struct declares them. Both are doubles, so
    // a swap would compile unnoticed.
    return TurnOver{o.numberOrDecimalText("general"), o.numberOrDecimalText("unique")};
}

SumTurnOver SumTurnOver::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("SumTurnOver");
    return SumTurnOver{o.numberOrDecimalText("general"), o.numberOrDecimalText("unique")};
}

// The plain whole and text readers demand their key, the opt ones do not: a card needs its id,
// bank id and five bank texts, while the rest may be unset.
UserBank UserBank::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("UserBank");
    UserBank b;
    b.id = o.whole("id");
    b.userId = o.optWhole("user_id");
    b.bankId = o.whole("bank_id");
    b.bankName = o.text("bank_name");
    b.bankCode = o.text("bank_code");
    b.bankAccount = o.text("bank_account");
    b.bankNo = o.text("bank_no");
    b.bankBranch = o.text("bank_branch");
    // Held as JsonData rather than parsed, since its kind is not fixed; toJson can then pass it on
    // as it stands.
    b.remark = JsonData::copyOf(o.value("remark"));
    b.defaultFlag = o.optWhole("default");
    b.status = o.optWhole("status");
    b.updateTime = o.optWhole("update_time");
    b.createTime = o.optWhole("create_time");
    b.operatorId = o.optWhole("operator_id");
    b.operatorIp = o.optText("operator_ip");
    b.operatorAccount = o.optText("operator_account");
    b.imgUrl = o.optText("img_url");
    return b;
}

namespace {
// An unset optional becomes a JSON null, so toJson puts out the same 17 keys whatever the card
// holds.
JsonData whole(const std::optional<qint64>& v) { return v ? JsonData::fromWhole(*v) : JsonData(); }
JsonData text(const std::optional<QString>& v) { return v ? JsonData::fromText(*v) : JsonData(); }
}  // namespace

// Counterpart of fromJson: a key added or renamed in one must change in the other, or its value is
// lost when a card is written and read back.
JsonData UserBank::toJson() const {
    // "bank_id" is required by the reader: without it a card written here would not read back.
    return JsonData::fromMap({
        {QStringLiteral("id"), JsonData::fromWhole(id)},
        {QStringLiteral("user_id"), whole(userId)},
        {QStringLiteral("bank_id"), JsonData::fromWhole(bankId)},
        {QStringLiteral("bank_name"), JsonData::fromText(bankName)},
        {QStringLiteral("bank_code"), JsonData::fromText(bankCode)},
        {QStringLiteral("bank_account"), JsonData::fromText(bankAccount)},
        {QStringLiteral("bank_no"), JsonData::fromText(bankNo)},
        {QStringLiteral("bank_branch"), JsonData::fromText(bankBranch)},
        {QStringLiteral("remark"), remark},
        {QStringLiteral("default"), whole(defaultFlag)},
        {QStringLiteral("status"), whole(status)},
        {QStringLiteral("update_time"), whole(updateTime)},
        {QStringLiteral("create_time"), whole(createTime)},
        {QStringLiteral("operator_id"), whole(operatorId)},
        {QStringLiteral("operator_ip"), text(operatorIp)},
        {QStringLiteral("operator_account"), text(operatorAccount)},
        {QStringLiteral("img_url"), text(imgUrl)},
    });
}

BindData BindData::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("BindData");
    BindData b;
    // The amount stays text while the two limits are whole numbers, so comparing them takes a
    // conversion first.
    b.amount = o.text("amount");
    b.minAmount = o.whole("min_amount");
    b.maxAmount = o.whole("max_amount");
    b.usdtMinAmount = o.optText("usdtMinAmount");
    b.turnover = o.record<TurnOver>("turnover");
    b.sumTurnover = o.record<SumTurnOver>("sumTurnover");
    b.userBank = o.recordList<UserBank>("userBank");
    o.expect("fee_waived_times", JsonKind::Whole, Presence::Required);
    // "fee": a whole number or text holding a decimal number; a decimal number itself fails.
    JsonValue fee = o.value("fee");
    // The number is dropped: the call only checks that the text holds one, as BindData has no fee.
    if (fee.isText()) {
        o.numberOrDecimalText("fee");
    } else {
        // Takes a fee that is not text: 2 passes and 2.5 fails, although "2.5" passes above.
        o.expect("fee", JsonKind::Whole, Presence::Required);
    }
    return b;
}

PBind PBind::fromJson(const JsonValue& envelope) {
    // optRecord lets a reply without "data" through as none, so test PBind::data before using it.
    return readEnvelope<PBind>(envelope, "PBind", [](const JsonObject& o) { return o.optRecord<BindData>("data"); });
}
