#pragma once
// The lobby's game search and random picks, the same for every layout's grid and search page:
// which games a text finds, which games the grid recommends for its platform, and which names
// the Malaysia search page suggests. The screens only draw the lists these answer.

#include "model/game_catagory.h"
#include "util/random_util.h"

#include <QList>
#include <QString>

namespace kit::game_search {

// The most results a lobby grid shows for one search.
inline constexpr int kResultLimit = 50;
// No limit, for search() (the Malaysia search page shows every match).
inline constexpr int kNoLimit = -1;

// Whether the game's title or code (absent counts as empty), lower-cased, contains the text
// lower-cased; an empty text matches every game.
bool matches(const Game& game, const QString& text);

// The games of every platform, platform after platform, in list order.
QList<Game> allGames(const QList<GameCatagory>& platforms);
// The games of the selected platform; every game when the index is -1 (the all-platforms tab);
// empty for any other index that names no platform.
QList<Game> selectedGames(const QList<GameCatagory>& platforms, int selectedIndex);
// What a lobby grid searches: every game of the hall, but nothing while the all-platforms tab
// (-1) is selected.
QList<Game> searchPool(const QList<GameCatagory>& platforms, int selectedIndex);

// The games of the pool that match, in pool order, at most `limit` (kNoLimit: all of them).
QList<Game> search(const QList<Game>& pool, const QString& text, int limit = kResultLimit);
// The platforms whose title (absent counts as empty), lower-cased, contains the text lower-cased.
QList<GameCatagory> searchPlatforms(const QList<GameCatagory>& platforms, const QString& text);

// How many games a lobby grid recommends in a hall of `platformCount` platforms: one more than
// the platforms, at most 5.
int recommendationCount(int platformCount);
// The grid's recommendations for the selected platform: recommendationCount different games of
// that platform drawn uniformly (as many as it has when it has fewer); none when the index names
// no platform or the platform has fewer than 3 games.
QList<Game> recommendations(const QList<GameCatagory>& platforms, int selectedIndex,
                            const random_util::RandomSource& random = random_util::systemSource());

// What the Malaysia search page searches: the platform's games, or, for a hall shown as a list of
// platforms, one game standing for each platform (Game::fromGameCatagory), in platform order.
QList<Game> searchCandidates(const QList<Game>& games, const QList<GameCatagory>& platforms, bool listMode);
// The Malaysia search page's suggestions: 5 different candidates drawn uniformly from all of
// them, in the order drawn; none when there are 5 candidates or fewer.
QList<Game> suggestions(const QList<Game>& candidates,
                        const random_util::RandomSource& random = random_util::systemSource());

}  // namespace kit::game_search
