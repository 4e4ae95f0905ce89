/*
 * Text search and random picks over the games of a hall, as plain functions that keep no state
 * between calls. Searches lower-case the text once and test each entry in list order. Both kinds
 * of random pick go through one helper, which takes its randomness from the caller.
 */
#include "kit/game_search.h"

#include <algorithm>

namespace kit::game_search {

namespace {

constexpr int kMostRecommendations = 5;
constexpr int kFewestGamesToRecommend = 3;
constexpr int kSuggestions = 5;

// `lowered` must already be lower-cased, since only the field is converted here. An absent field
// becomes empty text, so it still matches an empty search.
bool holds(const std::optional<QString>& field, const QString& lowered)
{
    return field.value_or(QString()).toLower().contains(lowered);
}

bool matchesLowered(const Game& game, const QString& lowered)
{
    return holds(game.title, lowered) || holds(game.code, lowered);
}

// Keeps the order in which the indices were drawn, not the order of `from`.
QList<Game> pick(const QList<Game>& from, int count, const random_util::RandomSource& random)
{
    QList<Game> picks;
    for (int i : random_util::pickDistinct(int(from.size()), count, random))
        picks.append(from.at(i));
    return picks;
}

}  // namespace

bool matches(const Game& game, const QString& text)
{
    return matchesLowered(game, text.toLower());
}

QList<Game> allGames(const QList<GameCatagory>& platforms)
{
    QList<Game> games;
    for (const GameCatagory& platform : platforms)
        games.append(platform.gamePlatformDetail);
    return games;
}

QList<Game> selectedGames(const QList<GameCatagory>& platforms, int selectedIndex)
{
    // Must come before the range test, which would answer -1 with an empty list.
    if (selectedIndex == -1)
        return allGames(platforms);
    if (selectedIndex < 0 || selectedIndex >= platforms.size())
        return {};
    return platforms.at(selectedIndex).gamePlatformDetail;
}

QList<Game> searchPool(const QList<GameCatagory>& platforms, int selectedIndex)
{
    if (selectedIndex == -1)
        return {};
    return allGames(platforms);
}

QList<Game> search(const QList<Game>& pool, const QString& text, int limit)
{
    const QString lowered = text.toLower();
    QList<Game> found;
    for (const Game& game : pool) {
        // Without the kNoLimit test, a limit of -1 would stop the loop at once, as a size of 0 is
        // already above it. A limit of 0 finds nothing.
        if (limit != kNoLimit && found.size() >= limit)
            break;
        if (matchesLowered(game, lowered))
            found.append(game);
    }
    return found;
}

QList<GameCatagory> searchPlatforms(const QList<GameCatagory>& platforms, const QString& text)
{
    const QString lowered = text.toLower();
    QList<GameCatagory> found;
    for (const GameCatagory& platform : platforms) {
        if (holds(platform.title, lowered))
            found.append(platform);
    }
    return found;
}

int recommendationCount(int platformCount)
{
    // No platforms give 1, 3 give 4, and 4 or more give 5; a negative count is treated as 0.
    return std::min(std::max(platformCount, 0) + 1, kMostRecommendations);
}

QList<Game> recommendations(const QList<GameCatagory>& platforms, int selectedIndex,
                            const random_util::RandomSource& random)
{
    if (selectedIndex < 0 || selectedIndex >= platforms.size())
        return {};
    const QList<Game>& games = platforms.at(selectedIndex).gamePlatformDetail;
    if (games.size() < kFewestGamesToRecommend)
        return {};
    // The count follows the platforms, not the games: 3 games in a hall of 6 platforms ask for 5.
    return pick(games, recommendationCount(int(platforms.size())), random);
}

QList<Game> searchCandidates(const QList<Game>& games, const QList<GameCatagory>& platforms, bool listMode)
{
    if (!listMode)
        return games;
    QList<Game> candidates;
    for (const GameCatagory& platform : platforms)
        candidates.append(Game::fromGameCatagory(platform));
    return candidates;
}

QList<Game> suggestions(const QList<Game>& candidates, const random_util::RandomSource& random)
{
    // Exactly 5 candidates give none; 6 give 5 of them.
    if (candidates.size() <= kSuggestions)
        return {};
    return pick(candidates, kSuggestions, random);
}

}  // namespace kit::game_search
