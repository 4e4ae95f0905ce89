#pragma once
// How the Malaysia lobby shows a hall: the look of its tab (code, title, colour) and whether its
// platforms are listed as cards (live, sport, cockfight) or shown as a game grid.

#include "model/game_catagory.h"

#include <QString>
#include <optional>

namespace my_type_util {

// The tab of a hall by its id (1 to 11); none for any other id. The title is the hall's own.
std::optional<TopGameCatagory> hallToTopGameCatagory(const GameHall& hall);

// The picture of a hall tab's code ("slot" -> "assets/toptabs/icon_slot_selected.png").
QString hallIconAsset(const QString& code);

// True for the halls whose platforms are listed as cards: 2, 3 and 7. Hall 6 reads "sport" too
// but shows the grid.
bool isListHall(qint64 hallId);

}  // namespace my_type_util
