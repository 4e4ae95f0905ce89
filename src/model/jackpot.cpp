/*
 * Reads jackpot figures and winners, and formats a winner's time for display. Times are kept as
 * raw epoch seconds and converted only in timeStr, so an impossible time does not stop the record
 * from being read.
 */
#include "model/jackpot.h"

#include <stdexcept>

#include "model/json_reader.h"
#include "util/type_util.h"

JackpotValue JackpotValue::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("JackpotValue");
    JackpotValue j;
    j.gamePlatformId = o.optWhole("game_platform_id");
    j.gm = o.optText("gm");
    j.jackpot = o.number("jackpot");
    o.expect("title", JsonKind::Text, Presence::Optional);
    return j;
}

JpWinner JpWinner::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("JpWinner");
    JpWinner w;
    w.account = o.optText("account");
    w.amount = o.numberOrDecimalText("amount");
    w.datetime = o.optWhole("datetime");
    o.expect("title", JsonKind::Text, Presence::Optional);
    o.expect("game_platform_id", JsonKind::Whole, Presence::Optional);
    return w;
}

QString JpWinner::timeStr() const {
    try {
        // Without a datetime this formats epoch second 0, a date around the start of 1970, not an
        // empty string.
        return type_util::intToDateStr(datetime.value_or(0));
    } catch (const std::out_of_range&) {
        return QString();  // a time no calendar holds is shown as nothing, not a crash
    }
}
