#pragma once
// One banner of a carousel.

#include <QList>
#include <QString>
#include <optional>

#include "model/game.h"
#include "model/game_catagory.h"
#include "util/constants.h"

class JsonValue;

struct Slideshow {
    std::optional<QString> imageUrl;
    QList<qint64> hallIds;                     // the halls that show the banner
    std::optional<Game> gameUrl;               // none when "game_url" is {}
    std::optional<GameCatagory> gameCatagory;  // the platform of gameUrl, without games
    std::optional<QString> url;
    OpenLinkMethod openLinkMethod = OpenLinkMethod::inappPath;
    std::optional<qint64> sort;

    static Slideshow fromJson(const JsonValue& value);
    // How a banner's link opens, from its "url_type" and "target".
    static OpenLinkMethod openLinkMethodFor(qint64 urlType, qint64 target);

    // A banner without "hall_id" shows in no hall.
    bool shouldShow(qint64 hallId) const { return hallIds.contains(hallId); }
};
