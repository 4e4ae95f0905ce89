#pragma once
// The game platforms the transfer-maximum screens' tests hand the kit's model: three of them
// ("km", "pg" and "jili", titled in capitals) in the server's order, or a request that fails.

#include "model/game_platform.h"

#include <QCoroTask>
#include <optional>

namespace test_support {

inline GamePlatform platformOf(const QString& code)
{
    GamePlatform p;
    p.gm = code;
    p.titleText.en = code.toUpper();
    return p;
}

// The platforms request; `answered` counts its answers, which the model has taken in by the time
// the count is seen (it goes on from the answer at once).
inline QCoro::Task<std::optional<GamePlatformList>> threePlatforms(bool fail, int* answered)
{
    ++*answered;
    if (fail)
        co_return std::nullopt;
    std::optional<GamePlatformList> out = GamePlatformList{{platformOf("km"), platformOf("pg"), platformOf("jili")}};
    co_return out;
}

}  // namespace test_support
