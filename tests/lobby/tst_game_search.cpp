// What the lobby's search finds and which games it recommends or suggests, with the random
// source scripted: the picks are different games, every game (the last one too) can be picked,
// and an index that names no platform is never used to reach one.
#include "kit/game_search.h"
#include "util/random_util.h"

#include <QSet>
#include <QtTest>

namespace {

namespace search = kit::game_search;

// An empty argument leaves the optional field unset instead of storing an empty string, so the
// rows with "" test games that have no title or no code at all.
Game game(const QString& title, const QString& code = {})
{
    Game g;
    if (!title.isEmpty())
        g.title = title;
    if (!code.isEmpty())
        g.code = code;
    return g;
}

// A platform of `count` games titled "<name>0", "<name>1", ...
GameCatagory platform(const QString& name, int count)
{
    // Only the title and the games are filled in; a count of 0 gives a platform with a name and no
    // games.
    GameCatagory p;
    p.title = name;
    for (int i = 0; i < count; ++i)
        p.gamePlatformDetail.append(game(name + QString::number(i)));
    return p;
}

// The titles tell both indexes: hall(2, 2) holds "p0-0" and "p0-1" in the first platform, "p1-0"
// and "p1-1" in the second.
QList<GameCatagory> hall(int platforms, int gamesEach)
{
    QList<GameCatagory> out;
    for (int i = 0; i < platforms; ++i)
        out.append(platform(QStringLiteral("p%1-").arg(i), gamesEach));
    return out;
}

QStringList titles(const QList<Game>& games)
{
    QStringList out;
    // A game without a title gives an empty string and is not skipped, so the result is as long as
    // the input.
    for (const Game& g : games)
        out.append(g.title.value_or(QString()));
    return out;
}

// Answers the scripted values in turn; past the script it answers bound - 1, its highest.
struct Script {
    // Each draw removes its value, so a script is used up by one run. The values are not checked
    // against the bound; a test has to list ones below it.
    QList<quint32> values;
    // The returned source keeps a pointer to this Script, which must therefore outlive every call
    // to it.
    random_util::RandomSource source()
    {
        return [this](quint32 bound) {
            return values.isEmpty() ? bound - 1 : values.takeFirst();
        };
    }
};

}  // namespace

// The functions under test take plain lists and a random source, so no site, window or event loop
// is needed here.
class TstGameSearch : public QObject {
    Q_OBJECT
private slots:
    void matchesTitleOrCodeIgnoringCase_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("inside the title, other case") << "xABy" << "" << "ab" << true;
        QTest::newRow("inside the code, other case") << "" << "AB1" << "ab" << true;
        QTest::newRow("capitals typed, small letters held") << "dragon tiger" << "" << "TIGER" << true;
        QTest::newRow("neither") << "Fortune" << "F1" << "ab" << false;
        QTest::newRow("nothing to search in") << "" << "" << "a" << false;
        QTest::newRow("an empty text finds everything") << "" << "" << "" << true;
    }
    void matchesTitleOrCodeIgnoringCase()
    {
        QFETCH(QString, title);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QCOMPARE(search::matches(game(title, code), text), found);
        // Searching a pool of one game must agree with matches() on that same game, so the two
        // cannot drift apart.
        QCOMPARE(search::search({game(title, code)}, text).size(), found ? 1 : 0);
    }

    // Every seventh game, at 6, 13 and so on up to 69, is titled "other", which leaves 60 matches
    // among 70 games. That is above the default limit of 50, so both the cut and the order can be
    // seen.
    void keepsPoolOrderUpToTheLimit()
    {
        QList<Game> pool;
        for (int i = 0; i < 70; ++i)
            pool.append(game(i % 7 == 6 ? QStringLiteral("other%1").arg(i) : QStringLiteral("Slot%1").arg(i)));
        const QList<Game> found = search::search(pool, QStringLiteral("slot"));
        QCOMPARE(found.size(), 50);
        QStringList expected;
        // The loop stops on the number of titles collected, not on i: the first 56 games hold 48
        // matches, so the 50th is "Slot57".
        for (int i = 0; expected.size() < 50; ++i)
            if (i % 7 != 6)
                expected.append(QStringLiteral("Slot%1").arg(i));
        QCOMPARE(titles(found), expected);
        // The Malaysia page shows every match.
        QCOMPARE(search::search(pool, QStringLiteral("slot"), search::kNoLimit).size(), 60);
        // An empty text shows the first 50 of the hall.
        QCOMPARE(titles(search::search(pool, QString())), titles(pool.mid(0, 50)));
    }

    // A selection of -1 means all platforms. The list already shows the whole hall then, and the
    // search pool is empty.
    void poolAndListsFollowTheSelection_data()
    {
        QTest::addColumn<int>("platforms");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("pool");
        QTest::newRow("a platform: its games; the search covers the hall")
            << 2 << 1 << QStringList{"p1-0", "p1-1"} << 4;
        QTest::newRow("all platforms: every game; nothing to search")
            << 2 << -1 << QStringList{"p0-0", "p0-1", "p1-0", "p1-1"} << 0;
        // In a hall of two the valid indexes are 0 and 1, so 2 selects no games, yet the search
        // still covers all 4.
        QTest::newRow("an index past the list names nothing") << 2 << 2 << QStringList{} << 4;
        QTest::newRow("no platforms at all") << 0 << 0 << QStringList{} << 0;
    }
    void poolAndListsFollowTheSelection()
    {
        QFETCH(int, platforms);
        QFETCH(int, selected);
        QFETCH(QStringList, list);
        QFETCH(int, pool);
        const QList<GameCatagory> h = hall(platforms, 2);
        QCOMPARE(titles(search::selectedGames(h, selected)), list);
        QCOMPARE(search::searchPool(h, selected).size(), pool);
    }

    // The rows fit one pick more than there are platforms, at most 5, and no more than the
    // platform has games. So 1 platform gives 2, 4 give 5, 7 still give 5, and 3 games limit it to
    // 3. A platform of only 2 games gets none.
    void recommendationCountFollowsThePlatforms_data()
    {
        QTest::addColumn<int>("platforms");
        QTest::addColumn<int>("gamesOfSelected");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("picks");
        QTest::newRow("1 platform: 2") << 1 << 10 << 0 << 2;
        QTest::newRow("4 platforms: 5") << 4 << 10 << 0 << 5;
        QTest::newRow("7 platforms: 5") << 7 << 10 << 3 << 5;
        QTest::newRow("2 games: none") << 4 << 2 << 0 << 0;
        QTest::newRow("3 games: all three, once each") << 4 << 3 << 0 << 3;
        QTest::newRow("all platforms selected: none") << 4 << 10 << -1 << 0;
        QTest::newRow("an index past the list: none") << 4 << 10 << 4 << 0;
        QTest::newRow("no platforms: none") << 0 << 0 << 0 << 0;
    }
    void recommendationCountFollowsThePlatforms()
    {
        QFETCH(int, platforms);
        QFETCH(int, gamesOfSelected);
        QFETCH(int, selected);
        QFETCH(int, picks);
        QList<GameCatagory> h = hall(platforms, 10);
        // Only an index inside the hall is replaced; for -1 or one past the end the hall stays as
        // built. The "chosen-" titles then show whether a pick came from another platform.
        if (selected >= 0 && selected < h.size())
            h[selected] = platform(QStringLiteral("chosen-"), gamesOfSelected);
        Script script;
        const QList<Game> recommended = search::recommendations(h, selected, script.source());
        QCOMPARE(recommended.size(), picks);
        const QStringList picked = titles(recommended);
        // A set drops repeats, so its size equals the number of picks only when all of them
        // differ.
        QCOMPARE(QSet<QString>(picked.begin(), picked.end()).size(), picks);
        for (const QString& t : picked)
            QVERIFY2(t.startsWith(QLatin1String("chosen-")), qPrintable(t));
    }

    // The source answers its highest value at every draw: the first pick is the platform's last
    // game, which the grid's own draws could never reach.
    void theLastGameCanBeRecommended()
    {
        // With no scripted values the source answers bound - 1 from the first draw on. For 6 games
        // that is index 5, which is "g5", and one platform means two picks.
        Script script;
        const QStringList picked = titles(search::recommendations({platform(QStringLiteral("g"), 6)}, 0, script.source()));
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked.first(), QStringLiteral("g5"));
        QVERIFY(picked.first() != picked.last());
    }

    // Every sequence a fair source can answer gives a different ordered pair, so each pair is
    // exactly as likely as the others.
    void distinctPicksAreUniform()
    {
        const int n = 4;
        QSet<QPair<int, int>> seen;
        for (quint32 a = 0; a < quint32(n); ++a) {
            // The second draw has one choice fewer because the first number is taken. For n = 4
            // that makes 4 times 3, or 12 scripts.
            for (quint32 b = 0; b < quint32(n - 1); ++b) {
                Script script{{a, b}};
                const QList<int> picks = random_util::pickDistinct(n, 2, script.source());
                QCOMPARE(picks.size(), 2);
                QVERIFY(picks[0] != picks[1]);
                QVERIFY(picks[0] >= 0 && picks[0] < n && picks[1] >= 0 && picks[1] < n);
                // The pair keeps its order, so 1 then 2 counts apart from 2 then 1.
                seen.insert({picks[0], picks[1]});
            }
        }
        // 12 scripts and 12 different pairs mean that no two scripts share a pair, which is what
        // makes the pairs equally likely.
        QCOMPARE(seen.size(), n * (n - 1));
    }

    // The size is the smaller of n and k and never below 0: 5 asked of 3 gives 3, and -1 asked of
    // 5 gives 0.
    void pickDistinctEdges_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("size");
        QTest::newRow("more asked than there are") << 3 << 5 << 3;
        QTest::newRow("nothing to pick from") << 0 << 5 << 0;
        QTest::newRow("nothing asked") << 5 << 0 << 0;
        QTest::newRow("a negative count") << 5 << -1 << 0;
    }
    void pickDistinctEdges()
    {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(int, size);
        // A source that answers past its bound stays inside the list.
        const QList<int> picks = random_util::pickDistinct(n, k, [](quint32 bound) { return bound + 7; });
        QCOMPARE(picks.size(), size);
        QCOMPARE(QSet<int>(picks.begin(), picks.end()).size(), size);
        for (int p : picks)
            QVERIFY(p >= 0 && p < n);
    }

    // Suggestions need more than 5 candidates: 5 give none, while 6 already give the full 5.
    void suggestionsDrawFromEveryCandidateWithoutRepeats_data()
    {
        QTest::addColumn<int>("candidates");
        QTest::addColumn<int>("suggested");
        QTest::newRow("5 candidates: none") << 5 << 0;
        QTest::newRow("6 candidates: 5") << 6 << 5;
        QTest::newRow("40 candidates: 5") << 40 << 5;
    }
    void suggestionsDrawFromEveryCandidateWithoutRepeats()
    {
        QFETCH(int, candidates);
        QFETCH(int, suggested);
        const QList<Game> pool = platform(QStringLiteral("c"), candidates).gamePlatformDetail;
        // The empty script draws the highest value each time, so the first suggestion is the last
        // candidate: "c5" of 6 and "c39" of 40.
        Script script;
        const QStringList picked = titles(search::suggestions(pool, script.source()));
        QCOMPARE(picked.size(), suggested);
        QCOMPARE(QSet<QString>(picked.begin(), picked.end()).size(), suggested);
        if (suggested > 0)
            QCOMPARE(picked.first(), QStringLiteral("c%1").arg(candidates - 1));  // the last one
        // The system source keeps the same rules.
        const QStringList drawn = titles(search::suggestions(pool));
        // Without a source argument the titles cannot be foreseen, so only the number of different
        // ones is checked.
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), suggested);
    }

    // With the last argument true the platforms themselves become the candidates and the games
    // passed in are ignored; with false the games are kept. "Sexy" has no games and is a candidate
    // all the same.
    void listModeSearchesPlatforms()
    {
        QList<GameCatagory> platforms{platform(QStringLiteral("Evolution"), 1), platform(QStringLiteral("Sexy"), 0),
                                      platform(QStringLiteral("evo live"), 2)};
        // The id comes back as the candidate's code in text form, so 7 is expected as "7".
        platforms[1].id = 7;
        const QList<Game> candidates = search::searchCandidates({game(QStringLiteral("ignored"))}, platforms, true);
        QCOMPARE(titles(candidates), (QStringList{"Evolution", "Sexy", "evo live"}));
        QCOMPARE(candidates[1].code, std::optional<QString>(QStringLiteral("7")));
        QCOMPARE(search::searchCandidates({game(QStringLiteral("kept"))}, platforms, false).size(), 1);
        const QList<GameCatagory> found = search::searchPlatforms(platforms, QStringLiteral("EVO"));
        QCOMPARE(found.size(), 2);
        // Matches keep the order of the platforms, so "evo live" comes second, after "Evolution",
        // with "Sexy" left out.
        QCOMPARE(found[1].title, std::optional<QString>(QStringLiteral("evo live")));
        QCOMPARE(search::searchPlatforms(platforms, QString()).size(), 3);
    }
};

// Runs with a QCoreApplication only, so no widget may be created in these tests.
QTEST_GUILESS_MAIN(TstGameSearch)
#include "tst_game_search.moc"
