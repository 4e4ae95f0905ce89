#pragma once
// Leader-board rows and the platforms that have a leader board.

#include <QString>
#include <optional>

#include "model/lang_title.h"

class JsonValue;

struct LeaderBoard {
    std::optional<QString> openday;
    std::optional<QString> userAccount;
    std::optional<QString> gameName;
    std::optional<QString> payout;

    static LeaderBoard fromJson(const JsonValue& value);
};

struct LeaderBoardGame {
    std::optional<qint64> gameId;
    LangTitle title;

    static LeaderBoardGame fromJson(const JsonValue& value);
};
