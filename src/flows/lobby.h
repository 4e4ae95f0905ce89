#pragma once
// The lobby's questions to the site, as every layout's lobby screens ask them: the game halls,
// the providers' game lists, the floating pictures, a hall's platforms with their games (the
// Malaysia lobby, the default and template-5 hall pages and their grids), the jackpot figures
// and winners, and the hot-games summary. Whether a screen keeps or drops an answer (a hall
// switched since, a page gone) is the screen's own: it awaits these through kit::guarded or a
// kit::Purpose.
//
// Partners: HttpConnect (lobbyHalls, gmList, siteFloatlist, platformList, jackpotVallue, jpWinner,
// gameTab), the lobby screens.

#include "model/game_catagory.h"
#include "model/hot_game.h"
#include "model/jackpot.h"
#include "model/site_content.h"

#include <QCoroTask>
#include <QList>
#include <optional>

namespace kit::lobby {

// The game halls in the site's order; none when the site refuses them. Fails when the site
// cannot be asked (away, a time-out, a server error): a lobby without its halls says so
// (kit::PartLoad) rather than stand empty.
QCoro::Task<QList<GameHall>> halls();
// The providers' game lists of the halls.
QCoro::Task<QList<CategoryMaker>> makers();
// The floating pictures of the hall pages; empty when the site cannot be asked.
QCoro::Task<QList<SiteFloat>> siteFloats();
// The platforms of a hall, each with its games.
QCoro::Task<QList<GameCatagory>> platforms(qint64 hallId);
// The jackpot figures of a platform.
QCoro::Task<QList<JackpotValue>> jackpots(qint64 platformId);
// The jackpot winners of a platform, of one kind of jackpot when `type` is given.
QCoro::Task<QList<JpWinner>> winners(qint64 platformId, std::optional<qint64> type);
// The hot-games summary of the hot hall.
QCoro::Task<HotGameSummary> hotGames();

}  // namespace kit::lobby
