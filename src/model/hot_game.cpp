/*
 * Reads the hot-games page: a summary is a list of tabs, and each tab holds either games or
 * jackpot groups that hold games in turn. The tab's "display" value decides which of the two its
 * "content" is read as, so it is settled before any element is read. An error in an element is not
 * caught here, so it ends the reading of the whole summary.
 */
#include "model/hot_game.h"

#include "model/json_reader.h"
#include "util/log.h"
#include "util/type_util.h"

LocaleString LocaleString::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("LocaleString");
    return LocaleString{o.text("zh_CN"), o.text("en_US")};
}

HotGame HotGame::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("HotGame");
    HotGame h;
    h.gamePlatformId = o.whole("game_platform_id");
    h.gTitle = o.optText("g_title");
    h.maker = type_util::strToGM(o.optText("gm"));
    h.title = o.optText("title");
    h.code = o.optTextOrNumberText("code");
    h.img = o.optRecord<ImgURL>("img");
    o.expect("game_platform_detail_id", JsonKind::Whole, Presence::Required);
    return h;
}

JpGameArr JpGameArr::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("JpGameArr");
    JpGameArr a;
    a.games = o.recordListOrEmpty<HotGame>("games");
    o.expect("title", JsonKind::Text, Presence::Optional);
    return a;
}

HotGameTabContent HotGameTabContent::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("HotGameTabContent");
    HotGameTabContent t;
    // Any value but the whole numbers 2 and 3, of any kind, is a plain tab.
    JsonValue display = o.value("display");
    if (display.isWhole()) {
        // simdjson reports whole numbers above the signed 64-bit range as UINT64, which get_int64
        // would reject with an error. Such a value becomes -1, which matches neither case below,
        // so the tab stays plain.
        qint64 d = display.element().type() == simdjson::dom::element_type::INT64
                       ? qint64(int64_t(display.element().get_int64()))
                       : -1;
        if (d == 2) t.display = TabDisplay::multi;
        else if (d == 3) t.display = TabDisplay::jackpot;
    }
    JsonArray content = o.listOrEmpty("content");
    o.expect("id", JsonKind::Whole, Presence::Required);
    o.expect("icon_id", JsonKind::Whole, Presence::Required);
    t.filePath = o.optText("file_path");
    t.title = o.record<LocaleString>("title");
    const std::string context = o.context("content");
    // Only display 3 reads the elements as groups; display 2 and plain tabs both read them as
    // single games and differ just in t.display.
    if (t.display == TabDisplay::jackpot) {
        t.jpGames = readJsonList(content, context, [](const JsonValue& e) { return JpGameArr::fromJson(e); });
    } else {
        t.games = readJsonList(content, context, [](const JsonValue& e) {
            HotGame game = HotGame::fromJson(e);
            // Logged after the game was read, so an element that fails leaves no line of its own.
            qCDebug(lcRecords).noquote() << "hotgame" << game.gTitle.value_or(QString());
            return game;
        });
    }
    return t;
}

HotGameSummary HotGameSummary::fromJson(const JsonValue& list) {
    return HotGameSummary{readRecordList<HotGameTabContent>(list, "HotGameSummary")};
}
