/*
 * Turns JSON objects into leader-board rows and games, key by key; some keys are checked without
 * being stored.
 */
#include "model/leader_board.h"

#include "model/json_reader.h"

LeaderBoard LeaderBoard::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("LeaderBoard");
    LeaderBoard l;
    l.openday = o.optText("openday");
    l.userAccount = o.optText("user_account");
    l.gameName = o.optText("game_name");
    l.payout = o.optText("payout");
    // No field takes these three: the calls only check them, so a row lacking a whole
    // game_platform_id or reward_time fails although neither value is kept.
    o.expect("game_platform_id", JsonKind::Whole, Presence::Required);
    o.expect("reward_time", JsonKind::Whole, Presence::Required);
    o.expect("json_data", JsonKind::Map, Presence::Optional);
    return l;
}

LeaderBoardGame LeaderBoardGame::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("LeaderBoardGame");
    LeaderBoardGame g;
    g.gameId = o.optWhole("game_id");
    g.title = o.record<LangTitle>("title");
    return g;
}
