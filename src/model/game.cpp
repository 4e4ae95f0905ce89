/*
 * Builds a Game from one of three sources: a game object of the server, a whole platform, or a hot
 * game. The maker is always handed in or copied from the source, because the game's own JSON is
 * not asked for it. Picture addresses stay stored per language, and the choice between them is
 * made only when url() or imgUrl() is called.
 */
#include "model/game.h"

#include "model/game_catagory.h"
#include "model/hot_game.h"
#include "model/json_reader.h"
#include "model/record_locale.h"

#include <array>
#include <string_view>

ImgURL ImgURL::fromJson(const JsonValue& value, JsonTextPool* texts) {
    static constexpr std::array<std::string_view, 2> keys{"cn", "en"};
    // The names bind by position, so their order must match keys; swapping two would silently
    // exchange the addresses.
    const auto [cn, en] = value.toObject("ImgURL").fields(keys);
    return ImgURL{cn.optText(texts), en.optText(texts)};
}

QString ImgURL::url() const { return urlFor(record_locale::languageText()); }

QString ImgURL::urlFor(const QString& languageText) const {
    // No prefix match: "zh_TW" takes en, and gives an empty string if en is none, even when cn is
    // set.
    const bool chinese = languageText == u"zh_CN" || languageText == u"zh";
    return (chinese ? cn : en).value_or(QString());
}

// A hall list holds thousands of games: each game's members are visited once, in the order the
// server wrote them, and of "other_info" only the jackpot flag is looked at.
Game Game::fromJson(const JsonValue& value, GameMaker maker, JsonTextPool* texts) {
    static constexpr std::array<std::string_view, 7> keys{"title", "code", "game_platform_id", "other_info",
                                                          "img", "id", "hall_id"};
    const auto [title, code, platformId, otherInfo, img, id, hallId] = value.toObject("Game").fields(keys);
    Game g;
    g.title = title.optText(texts);
    g.code = code.optText(texts);
    g.maker = maker;
    g.gamePlatformId = platformId.optWhole();
    // A map without "jp" still sets otherInfo, with jp false; only a missing map leaves it empty.
    if (std::optional<JsonObject> info = otherInfo.optMap("Game.other_info")) {
        g.otherInfo = GameOtherInfo{info->value("jp").isTrue()};
    }
    g.img = img.optRecord<ImgURL>(texts);
    id.expect(JsonKind::Whole, Presence::Optional);
    hallId.expect(JsonKind::Whole, Presence::Optional);
    return g;
}

Game Game::fromGameCatagory(const GameCatagory& platform) {
    Game g;
    g.title = platform.title;
    // Platform id 57 gives code "57" and gamePlatformId 57, so both launch values name the
    // platform.
    g.code = QString::number(platform.id);
    g.gamePlatformId = platform.id;
    g.maker = platform.maker;
    return g;
}

Game Game::fromHotGame(const HotGame& hot) {
    Game g;
    g.title = hot.title;
    g.code = hot.code;
    g.maker = hot.maker;
    g.gamePlatformId = hot.gamePlatformId;
    g.img = hot.img;
    return g;
}

bool Game::jp() const { return otherInfo && otherInfo->jp; }

QString Game::imgUrl() const { return img ? img->url() : QString(); }

GameResponse GameResponse::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("GameResponse");
    return GameResponse{o.optText("gameUrl"), o.optText("downloadUrl")};
}
