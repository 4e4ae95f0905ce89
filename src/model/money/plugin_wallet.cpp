/*
 * Fills a wallet from one JSON object; the logo address is worked out later from the maker read
 * here, so it is not stored.
 */
#include "model/money/plugin_wallet.h"

#include "model/json_reader.h"
#include "util/type_util.h"

PluginWallet PluginWallet::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("PluginWallet");
    PluginWallet w;
    w.title = o.optText("title");
    w.maker = type_util::strToGM(o.optText("gm"));
    w.amount = o.optNumber("balance");
    o.expect("game_platform_id", JsonKind::Whole, Presence::Required);
    return w;
}

QString PluginWallet::iconUrl() const { return type_util::gmLogoUrl(maker); }
