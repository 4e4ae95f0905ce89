#pragma once
// What a game launch hands back to the launch routines: the server's launch answer and, when a
// step before it failed (a transfer, the main-wallet read), that failure's text so that the game
// screen can show it.

#include "model/game.h"

#include <QString>
#include <optional>

struct ApiResult {
    std::optional<QString> message;        // absent when every step succeeded
    std::optional<GameResponse> response;  // the launch answer with the game address

    // The game address when the answer carries a non-empty one.
    std::optional<QString> gameUrl() const
    {
        if (response && response->gameUrl && !response->gameUrl->isEmpty())
            return response->gameUrl;
        return std::nullopt;
    }
};
