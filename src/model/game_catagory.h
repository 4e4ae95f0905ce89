#pragma once
// Halls, the platforms of a hall with their games, and the lobby's hall-tab look.

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

#include "model/game.h"
#include "util/game_maker.h"

class JsonValue;

// One game platform of a hall with its games.
struct GameCatagory {
    qint64 id = 0;
    std::optional<QString> title;
    GameMaker maker = GameMaker::unknown;
    QList<Game> gamePlatformDetail;
    std::optional<QString> img;

    // A game that cannot be read empties the platform's game list; the platform is kept.
    static GameCatagory fromJson(const JsonValue& value);

    // The logo code of the provider; "" for unknown.
    QString getIconFileName() const;
    // Site origin + "/static/game_maker_new/logo_" + icon file name + ".png" (also for unknown).
    QString newIconUrl() const;
};

// A hall of the lobby.
struct GameHall {
    qint64 id = 0;
    QString title;  // "" when absent

    static GameHall fromJson(const JsonValue& value);
};

// The provider list of a hall from the hall game list. Nothing is kept: the reader only checks
// that the reply is well formed.
struct CategoryMaker {
    static CategoryMaker fromJson(const JsonValue& value);
};

// The look of one hall tab of the Malaysia lobby, made by the lobby from a GameHall.
struct TopGameCatagory {
    QString code;  // "slot", "live", "sport", "lottery", "rngtable", "cockfight", "arcade", ...
    QString title;
    QColor color;
};
