/*
 * Reads the platforms of a hall together with their games, the halls themselves, and a provider
 * list that is only checked. A platform's provider code is turned into a GameMaker first, then
 * passed down to each of its games and later used to build the logo address. Errors in single
 * games are contained here, while errors in the platform's own members reach the caller.
 */
#include "model/game_catagory.h"

#include "model/json_reader.h"
#include "util/constants.h"
#include "util/type_util.h"

#include <array>
#include <string_view>

GameCatagory GameCatagory::fromJson(const JsonValue& value) {
    static constexpr std::array<std::string_view, 7> keys{"game_platform_detail", "gm", "id", "title", "status",
                                                          "maintenance_flag", "img"};
    const auto [detail, gm, id, title, status, maintenance, img] = value.toObject("GameCatagory").fields(keys);
    // Taken outside the try block, so an error raised here is not mistaken for an unreadable game
    // and passes to the caller.
    JsonArray games = detail.listOrEmpty();
    GameCatagory c;
    // Must be set before the games are read: the lambda below captures c by reference and copies
    // c.maker into each Game.
    c.maker = type_util::strToGM(gm.optText());
    // One unreadable game must not hide the whole platform from the lobby: its games are
    // dropped, the platform stays.
    try {
        JsonTextPool texts;  // a platform's hundreds of game texts in a few blocks
        c.gamePlatformDetail = readJsonList(games, "game_platform_detail", [&](const JsonValue& e) {
            return Game::fromJson(e, c.maker, &texts);
        });
    } catch (const JsonReadError&) {
        c.gamePlatformDetail.clear();
    }
    c.id = id.whole();
    c.title = title.optText();
    status.expect(JsonKind::Whole, Presence::Required);
    maintenance.expect(JsonKind::Whole, Presence::Required);
    c.img = img.optText();
    return c;
}

QString GameCatagory::getIconFileName() const { return type_util::gmLogoCode(maker); }

QString GameCatagory::newIconUrl() const {
    return Constants::imgDomain() + QStringLiteral("/static/game_maker_new/logo_") + getIconFileName() +
           QStringLiteral(".png");
}

GameHall GameHall::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("GameHall");
    GameHall h;
    h.id = o.whole("id");
    h.title = o.textOr("title", QString());
    return h;
}

CategoryMaker CategoryMaker::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("CategoryMaker");
    // The resulting list is dropped; building it makes each element pass through toObject and the
    // "gm" read.
    readJsonList(o.listOrEmpty("GameList"), o.context("GameList"), [](const JsonValue& e) {
        JsonObject element = e.toObject("CategoryMaker.GameList");
        return type_util::strToGM(element.textOr("gm", QString()));
    });
    o.expect("id", JsonKind::Whole, Presence::Required);
    return CategoryMaker{};
}
