#pragma once
// The site's list of game platforms with their provider codes.

#include <QList>
#include <QString>
#include <optional>

#include "model/lang_title.h"

class JsonValue;

struct GamePlatform {
    qint64 gameId = 0;
    LangTitle titleText;
    std::optional<QString> gm;  // the provider code as sent

    static GamePlatform fromJson(const JsonValue& value);
};

// Read from the whole reply envelope, not its "data".
struct GamePlatformList {
    QList<GamePlatform> data;

    static GamePlatformList fromJson(const JsonValue& envelope);
};
