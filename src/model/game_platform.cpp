/*
 * Reads the site's platform list from a reply envelope; the provider code stays text here and is
 * not mapped to a GameMaker.
 */
#include "model/game_platform.h"

#include "model/json_reader.h"

GamePlatform GamePlatform::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("GamePlatform");
    GamePlatform p;
    p.gameId = o.whole("game_id");
    p.titleText = o.record<LangTitle>("title_text");
    p.gm = o.optText("gm");
    return p;
}

GamePlatformList GamePlatformList::fromJson(const JsonValue& envelope) {
    JsonObject o = envelope.toObject("GamePlatformList");
    return GamePlatformList{o.recordList<GamePlatform>("data")};
}
