#pragma once
// A single game, the picture addresses of a game, and the answer to a game launch.

#include <QString>
#include <optional>

#include "util/game_maker.h"

class JsonTextPool;
class JsonValue;
struct GameCatagory;
struct HotGame;

// A picture address per language.
struct ImgURL {
    std::optional<QString> cn;
    std::optional<QString> en;

    // With `texts`, the addresses are carved from its blocks (see JsonTextPool).
    static ImgURL fromJson(const JsonValue& value, JsonTextPool* texts = nullptr);
    // cn when the language of Settings is exactly "zh_CN" or "zh", else en; "" when the chosen
    // one is none (no fall-back).
    QString url() const;
    QString urlFor(const QString& languageText) const;
};

// What a game keeps of its "other_info" map: the jackpot flag, the one entry the screens read.
// The map's other entries are neither copied nor kept.
struct GameOtherInfo {
    bool jp = false;  // "jp" holds the JSON value true
};

// One game of a provider, or a whole platform treated as one game.
struct Game {
    std::optional<QString> title;
    std::optional<QString> code;            // sent with a launch
    GameMaker maker = GameMaker::unknown;   // the platform's, not read from the game
    std::optional<qint64> gamePlatformId;   // sent with a launch
    std::optional<GameOtherInfo> otherInfo; // present when "other_info" is a map
    std::optional<ImgURL> img;

    // With `texts`, the game's texts are carved from its blocks (see JsonTextPool).
    static Game fromJson(const JsonValue& value, GameMaker maker, JsonTextPool* texts = nullptr);
    // A game standing for a whole platform: code is the platform id as decimal text.
    static Game fromGameCatagory(const GameCatagory& platform);
    static Game fromHotGame(const HotGame& hot);

    // True only when other_info holds "jp" with the JSON value true.
    bool jp() const;
    QString imgUrl() const;
};

// The answer to a launch.
struct GameResponse {
    std::optional<QString> gameUrl;
    std::optional<QString> downloadUrl;

    static GameResponse fromJson(const JsonValue& value);
};
