/*
 * Reads the list of banks from a reply envelope, keeping the id and title of each.
 */
#include "model/money/bank.h"

#include "model/json_reader.h"

BankData BankData::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("BankData");
    BankData b;
    b.id = o.whole("id");
    b.title = o.text("title");
    o.expect("code", JsonKind::Text, Presence::Required);
    return b;
}

Bank Bank::fromJson(const JsonValue& envelope) {
    return readEnvelope<Bank>(envelope, "Bank", [](const JsonObject& o) -> std::optional<QList<BankData>> {
        // Tested first, so that a reply without a list yields none instead of an empty QList.
        if (!o.optList("data")) return std::nullopt;
        return o.recordList<BankData>("data");
    });
}
