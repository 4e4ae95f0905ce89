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
    JsonObject o = envelope.toObject("Bank");
    Bank b;
    if (o.optList("data")) b.data = o.recordList<BankData>("data");
    o.expectEnvelopeHead();
    return b;
}
