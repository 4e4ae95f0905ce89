#pragma once
// The balance of one provider wallet.

#include <QString>
#include <optional>

#include "util/game_maker.h"

class JsonValue;

struct PluginWallet {
    std::optional<QString> title;
    GameMaker maker = GameMaker::unknown;
    std::optional<double> amount;  // none when the server sent no balance

    static PluginWallet fromJson(const JsonValue& value);
    // Site origin + "/static/game_maker/logo_" + logo code + ".png"; "" for an unknown provider.
    QString iconUrl() const;
};
