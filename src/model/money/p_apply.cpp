/*
 * Reads the answer to a money application: PApply::fromJson leaves it to dataApply to decide, from
 * the kind of "data", whether there is an ApplyData to read.
 */
#include "model/money/p_apply.h"

#include "model/json_reader.h"

ApplyData ApplyData::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("ApplyData");
    ApplyData a;
    a.orderId = o.text("order_id");
    a.amount = o.whole("amount");
    a.bankName = o.text("bank_name");
    a.bankAccount = o.text("bank_account");
    a.bankNo = o.text("bank_no");
    a.url = o.textOr("url", QString());
    o.expect("giveaway", JsonKind::Bool, Presence::Optional);
    return a;
}

std::optional<ApplyData> p_apply::dataApply(const JsonValue& envelope) {
    JsonObject o = envelope.toObject("PApply");
    JsonValue data = o.value("data");
    // Has to precede the isText test: "" is text too and would fail there.
    if (data.isEmptyText()) return std::nullopt;
    if (data.isText()) o.fail("data", JsonReadError::Kind::Type, "expected map or \"\", got text");
    if (data.isMap()) return o.record<ApplyData>("data");
    // Reached by values that are neither text nor map: "data": 5 gives none, while "data": "x" has
    // failed above.
    return std::nullopt;
}

PApply PApply::fromJson(const JsonValue& envelope) {
    // The lambda captures envelope because dataApply opens the whole reply itself.
    return readEnvelope<PApply>(envelope, "PApply",
                                [&envelope](const JsonObject&) { return p_apply::dataApply(envelope); });
}
