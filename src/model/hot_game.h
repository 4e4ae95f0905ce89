#pragma once
// The tabs of the hot-games page.

#include <QList>
#include <QString>
#include <optional>

#include "model/game.h"
#include "util/constants.h"
#include "util/game_maker.h"

class JsonValue;

struct LocaleString {
    QString zhCN;
    QString enUS;

    static LocaleString fromJson(const JsonValue& value);
};

struct HotGame {
    qint64 gamePlatformId = 0;
    std::optional<QString> gTitle;
    GameMaker maker = GameMaker::unknown;
    std::optional<QString> title;
    std::optional<QString> code;  // a number sent by the server becomes its decimal text
    std::optional<ImgURL> img;

    static HotGame fromJson(const JsonValue& value);
};

// Hot games grouped under one jackpot.
struct JpGameArr {
    QList<HotGame> games;

    static JpGameArr fromJson(const JsonValue& value);
};

struct HotGameTabContent {
    TabDisplay display = TabDisplay::single;
    std::optional<QString> filePath;
    LocaleString title;
    QList<HotGame> games;     // empty for a jackpot tab
    QList<JpGameArr> jpGames; // empty unless a jackpot tab

    static HotGameTabContent fromJson(const JsonValue& value);
};

struct HotGameSummary {
    QList<HotGameTabContent> data;

    // Takes the reply's "data" value, which is a list.
    static HotGameSummary fromJson(const JsonValue& list);
};
