/*
 * Builds money records by copying named members of a JSON object into a struct, with amounts kept
 * as text and no arithmetic done on them. A page reads its four paging numbers first and then its
 * "data" list as records of the page's own type. The page reader is a template whose body lives
 * here, so other sources link against the three instantiations at the end.
 */
#include "model/money/records.h"

#include "model/json_reader.h"

#include <tuple>
#include <utility>

namespace {
// The English and Chinese texts of a map the record requires ("status_text", "title_text"), in
// that order; `record` names the map in failures.
std::pair<std::optional<QString>, std::optional<QString>> enCnTexts(const JsonObject& o, std::string_view key,
                                                                      const char* record) {
    // Either language may be none on its own; the other is still returned.
    const JsonObject texts = o.map(key, record);
    return {texts.optText("en"), texts.optText("cn")};
}
}  // namespace

TransAmountType TransAmountType::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("TransAmountType");
    TransAmountType t;
    t.id = o.whole("id");
    // The pair is unpacked by position, English first. Both sides have the same type, so a swapped
    // order would compile and show the wrong language.
    std::tie(t.en, t.cn) = enCnTexts(o, "title_text", "TransAmountType.title_text");
    return t;
}

TransRecord TransRecord::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("TransRecord");
    TransRecord r;
    r.amountType = o.optText("amount_type");
    r.amount = o.optText("amount");
    r.afterAmount = o.optText("after_amount");
    r.createDate = o.optTextOrDateText("create_date");
    r.remarkKeyLang = o.optText("remark_key_lang");
    r.remark = o.optText("remark");
    o.expect("id", JsonKind::Whole, Presence::Optional);
    return r;
}

PointRecord PointRecord::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("PointRecord");
    PointRecord r;
    r.orderId = o.optText("order_id");
    r.amount = o.optText("amount");
    r.fee = o.optText("fee");
    r.actualAmount = o.optText("actual_amount");
    r.status = o.optWhole("status");
    std::tie(r.en, r.cn) = enCnTexts(o, "status_text", "PointRecord.status_text");
    r.successTime = o.optTextOrDateText("success_time");
    // Read again in raw form, since successTime already holds display text. The kind is tested
    // before each conversion, so toWhole and toText run only on a value of their own kind. The
    // number 0 and the text " 0 " (trimmed) set the flag; 1700000000 or "00" leave it false. The
    // flag does not clear successTime, so a reader has to check it before showing the time.
    const JsonValue success = o.value("success_time");
    r.successTimeUnset = (success.isWhole() && success.toWhole("PointRecord.success_time") == 0)
        || (success.isText() && success.toText("PointRecord.success_time").trimmed() == QLatin1String("0"));
    r.createTime = o.optTextOrDateText("create_time");
    r.title = o.optText("title");
    r.levelTitle = o.optText("level_title");
    r.bankName = o.optText("bank_name");
    r.bankAccount = o.optText("bank_account");
    r.bankNo = o.optText("bank_no");
    r.playerBankAccount = o.optText("player_bank_account");
    r.playerBankNo = o.optText("player_bank_no");
    r.playerRemark = o.optText("player_remark");
    // These three members have no field in PointRecord, so nothing after this point can read them
    // from the record.
    o.expect("pay_id", JsonKind::Whole, Presence::Optional);
    o.expect("level_id", JsonKind::Whole, Presence::Optional);
    o.expect("player_bank_name", JsonKind::Text, Presence::Optional);
    return r;
}

BetRecord BetRecord::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("BetRecord");
    BetRecord r;
    r.orderId = o.optText("order_id");
    r.gamePlatformId = o.whole("game_platform_id");
    r.gameName = o.optText("game_name");
    r.betTime = o.whole("bet_time");
    r.status = o.whole("status");
    std::tie(r.en, r.cn) = enCnTexts(o, "status_text", "BetRecord.status_text");
    r.totalBet = o.optText("total_bet");
    r.payout = o.optText("payout");
    r.winlost = o.optText("winlost");
    // Declared as required although BetRecord does not store it, unlike the two optional members
    // below.
    o.expect("reward_time", JsonKind::Whole, Presence::Required);
    o.expect("valid_bet", JsonKind::Text, Presence::Optional);
    o.expect("create_time", JsonKind::Whole, Presence::Optional);
    return r;
}

namespace {
// Left without a body on purpose of the specialisations: a page of a new record type needs its own
// line here, placed before the page reader that uses it.
template <typename Record> constexpr const char* pageName();
template <> constexpr const char* pageName<TransRecord>() { return "TransBookmark"; }
template <> constexpr const char* pageName<PointRecord>() { return "PointBookmark"; }
template <> constexpr const char* pageName<BetRecord>() { return "BetRecordBookMark"; }
}  // namespace

template <typename Record>
RecordPage<Record> RecordPage<Record>::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject(pageName<Record>());
    RecordPage page;
    page.total = o.whole("total");
    page.perPage = o.whole("per_page");
    page.currentPage = o.whole("current_page");
    page.lastPage = o.whole("last_page");
    page.data = o.recordList<Record>("data");
    return page;
}

// These match the extern declarations in the header. A page type not instantiated here would
// compile elsewhere but fail to link, because fromJson is defined only in this source.
template struct RecordPage<TransRecord>;
template struct RecordPage<PointRecord>;
template struct RecordPage<BetRecord>;
