/*
 * Reads one banner and settles at read time how its link opens, so later code needs only the
 * stored method and not the raw numbers.
 */
#include "model/slideshow.h"

#include "model/json_reader.h"
#include "util/type_util.h"

OpenLinkMethod Slideshow::openLinkMethodFor(qint64 urlType, qint64 target) {
    const bool link = urlType == 1 || urlType == 2;
    // Target 0 and 2 ignore the url type. With target 1, url type 1 gives originBrowser and 3
    // gives inappGame; with target 5, url type 2 gives inappBrowser.
    switch (target) {
    case 0: return OpenLinkMethod::inappPath;
    case 1: return link ? OpenLinkMethod::originBrowser : OpenLinkMethod::inappGame;
    case 2: return OpenLinkMethod::inappGameLobby;
    default: return link ? OpenLinkMethod::inappBrowser : OpenLinkMethod::inappGame;
    }
}

Slideshow Slideshow::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Slideshow");
    Slideshow s;
    s.imageUrl = o.optText("ImageUrl");
    // The halls come as a map whose values, in the server's order, are hall ids.
    if (auto halls = o.optMap("hall_id", "Slideshow.hall_id")) {
        halls->forEachMember([&](std::string_view key, const JsonValue& id) {
            s.hallIds.push_back(id.toWhole(halls->context(key)));
        });
    }
    JsonObject game = o.map("game_url", "Slideshow.game_url");
    // Emptiness is found by visiting the members: a single visit clears the flag.
    bool empty = true;
    game.forEachMember([&](std::string_view, const JsonValue&) { empty = false; });
    if (!empty) {
        const qint64 platformId = game.whole("game_platform_id");
        const GameMaker maker = type_util::strToGM(game.optText("gm"));
        // The maker is read first because the game record needs it passed in. The game and its
        // platform are set in the same branch, so they are present or absent together.
        s.gameUrl = o.record<Game>("game_url", maker);
        GameCatagory platform;
        platform.id = platformId;
        platform.maker = maker;
        s.gameCatagory = platform;
    }
    s.url = o.optText("url");
    const qint64 urlType = o.wholeOr("url_type", 0);
    const qint64 target = o.wholeOr("target", 0);
    s.openLinkMethod = openLinkMethodFor(urlType, target);
    s.sort = o.optWhole("sort");
    return s;
}
