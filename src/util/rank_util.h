#pragma once
// What the leader boards of every layout show for one line: the player's masked name, the
// medal of a place and the number drawn over it, and the logo of a board's platform.

#include <QString>
#include <optional>

namespace rank_util {

// A player name with everything past its first characters hidden: names of 2 or 3 characters
// keep 2 and one "*", names of 4 or 5 keep 3 and 2 or 3 stars, longer names keep 3 and "***"
// (nothing of the rest, whatever the length), and an empty or one-character name is "*".
// Characters are counted as code points, so a name never shows half of one.
QString secretName(const QString& name);

// The medal picture of a place (1 for the first): "prize_01" to "prize_03", then "prize_other".
QString medalName(int rank);
QString medalAsset(int rank);  // "assets/ranklist/" + medalName + ".png"
// The number written over the generic medal: none for the first three places, a one-digit
// place with a blank before it (" 4"), longer ones as they are ("10").
std::optional<QString> medalNumber(int rank);

// The provider logo code of a board platform's "game_id"; none for ids without a logo.
std::optional<QString> platformLogoCode(std::optional<qint64> gameId);

}  // namespace rank_util
