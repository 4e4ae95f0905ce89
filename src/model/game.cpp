#include "model/game.h"

#include "model/game_catagory.h"
#include "model/hot_game.h"
#include "model/json_reader.h"
#include "model/record_locale.h"

ImgURL ImgURL::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("ImgURL");
    return ImgURL{o.optText("cn"), o.optText("en")};
}

QString ImgURL::url() const { return urlFor(record_locale::languageText()); }

QString ImgURL::urlFor(const QString& languageText) const {
    const bool chinese = languageText == u"zh_CN" || languageText == u"zh";
    return (chinese ? cn : en).value_or(QString());
}

Game Game::fromJson(const JsonValue& value, GameMaker maker) {
    JsonObject o = value.toObject("Game");
    Game g;
    g.title = o.optText("title");
    g.code = o.optText("code");
    g.maker = maker;
    g.gamePlatformId = o.optWhole("game_platform_id");
    if (auto info = o.optional("other_info", JsonKind::Map); !info.isAbsentOrNull()) {
        g.otherInfo = JsonData::copyOf(info);
    }
    g.img = o.optRecord<ImgURL>("img");
    o.expect("id", JsonKind::Whole, Presence::Optional);
    o.expect("hall_id", JsonKind::Whole, Presence::Optional);
    return g;
}

Game Game::fromGameCatagory(const GameCatagory& platform) {
    Game g;
    g.title = platform.title;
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

bool Game::jp() const {
    if (!otherInfo) return false;
    const JsonData* v = otherInfo->find(u"jp");
    return v && v->kind() == JsonData::Kind::Bool && v->toBool();
}

QString Game::imgUrl() const { return img ? img->url() : QString(); }

GameResponse GameResponse::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("GameResponse");
    return GameResponse{o.optText("gameUrl"), o.optText("downloadUrl")};
}
