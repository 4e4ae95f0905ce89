// The lobby's search page: the suggested names (none for five candidates or fewer; five
// different ones drawn from all of them, the last included), the results that follow the field
// only when the search button or a chip is tapped, in the grid or the platform list.

#include "malaysia_app/lobby/game_views.h"
#include "malaysia_app/lobby/my_search_page.h"
#include "support/app_fixture.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Either part can be absent, which is not the same as empty: the results test needs a game with no
// title at all so that only its code can match.
Game gameOf(std::optional<QString> title, std::optional<QString> code = std::nullopt)
{
    Game g;
    g.title = std::move(title);
    g.code = std::move(code);
    return g;
}

// Numbers start at 1, so games(6) ends with "Game 6" and "g6". All titles differ, which lets a set
// of titles show up a repeated pick.
QList<Game> games(int count)
{
    QList<Game> out;
    for (int i = 0; i < count; ++i)
        out.append(gameOf(QStringLiteral("Game %1").arg(i + 1), QStringLiteral("g%1").arg(i + 1)));
    return out;
}

QStringList titlesOf(const QList<Game>& list)
{
    QStringList out;
    for (const Game& g : list)
        out.append(g.title.value_or(QStringLiteral("<none>")));
    return out;
}

QStringList titlesOf(const QList<GameCatagory>& list)
{
    QStringList out;
    for (const GameCatagory& p : list)
        out.append(p.title.value_or(QString()));
    return out;
}

// Always the highest position left: the first draw is the last candidate.
quint32 highest(quint32 bound)
{
    // For 6 candidates this gives 5, the position of "Game 6". The bound must be at least 1, as 0
    // would wrap round to 4294967295.
    return bound - 1;
}

GameCatagory platformOf(qint64 id, const QString& title)
{
    GameCatagory p;
    p.id = id;
    p.title = title;
    p.gamePlatformDetail = {gameOf(title + QStringLiteral(" lobby"))};
    return p;
}

}  // namespace

class TstSearchPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    // Runs before each test and each data row, so no open page or typed text carries over to the
    // next.
    void init() { f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true}); }
    void cleanup() { f.reset(); }

    void suggestionsNeedMoreThanFiveCandidates_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("chips");
        // Five is the largest count without chips and six the smallest with them, so these two
        // rows pin the limit from both sides.
        QTest::newRow("5 games: no chips") << 5 << 0;
        QTest::newRow("6 games: five chips") << 6 << 5;
        QTest::newRow("40 games: five chips") << 40 << 5;
    }
    void suggestionsNeedMoreThanFiveCandidates()
    {
        QFETCH(int, count);
        QFETCH(int, chips);
        // With false the page works on the games, so the platform list can stay empty.
        MySearchPage page(games(count), {}, false);
        QCOMPARE(page.picks().size(), chips);
        QCOMPARE(page.chips().size(), chips);
    }

    // Suggestions used to be drawn from all but the last game, with repeats.
    void suggestionsCanBeTheLastGameAndNeverRepeat()
    {
        MySearchPage page(games(6), {}, false, nullptr, &highest);
        const QStringList picks = titlesOf(page.picks());
        QCOMPARE(picks.first(), QStringLiteral("Game 6"));
        // A set drops duplicates: five titles left in it mean five different picks out of the six
        // games.
        QCOMPARE(QSet<QString>(picks.begin(), picks.end()).size(), 5);
    }

    void resultsFollowTheFieldOnlyWhenAsked()
    {
        // The two dragon titles differ in letter case from each other and from the "DRAGON" typed
        // below, so finding both shows that case is ignored. The third game can be found by its
        // code alone.
        QList<Game> list{gameOf("Golden Dragon", "gd"), gameOf("Lucky Tiger", "lt"), gameOf(std::nullopt, "mystic-reels"),
                         gameOf("dragon's pearl", "dp")};
        auto* page = new MySearchPage(list, {}, false);
        f->nav->openPage(page, QStringLiteral("search"));
        QCOMPARE(titlesOf(page->grid()->games()), (QStringList{"Golden Dragon", "Lucky Tiger", "<none>", "dragon's pearl"}));

        page->field()->setText(QStringLiteral("DRAGON"));
        QCOMPARE(page->grid()->games().size(), 4);  // typing alone changes nothing
        QTest::mouseClick(page->searchButton(), Qt::LeftButton);
        QCOMPARE(titlesOf(page->grid()->games()), (QStringList{"Golden Dragon", "dragon's pearl"}));

        // A game without a title is found by its code.
        page->field()->setText(QStringLiteral("REELS"));
        page->tapSearch();
        QCOMPARE(titlesOf(page->grid()->games()), QStringList{"<none>"});

        // An empty field does not filter: searching with it brings back all four games.
        page->field()->clear();
        page->tapSearch();
        QCOMPARE(page->grid()->games().size(), 4);
    }

    void listModeSuggestsAndFiltersPlatforms()
    {
        QList<GameCatagory> platforms;
        for (int i = 1; i <= 7; ++i)
            platforms.append(platformOf(i, QStringLiteral("Casino %1").arg(i)));
        // Seven platforms are enough for chips, and with no games given the suggestions can only
        // come from the platforms. The fixed draw makes "Casino 7" the first chip.
        auto* page = new MySearchPage({}, platforms, true, nullptr, &highest);
        f->nav->openPage(page, QStringLiteral("search"));
        QVERIFY(page->list());
        QVERIFY(!page->grid());
        QCOMPARE(page->list()->platforms().size(), 7);
        QCOMPARE(titlesOf(page->picks()).first(), QStringLiteral("Casino 7"));
        // The tap on the chip does two things at once, filling the field and running the search;
        // the search button is not used here.
        QTest::mouseClick(page->chips().first(), Qt::LeftButton);
        QCOMPARE(page->field()->text(), QStringLiteral("Casino 7"));
        QCOMPARE(titlesOf(page->list()->platforms()), QStringList{"Casino 7"});
    }

    void backClosesThePage()
    {
        auto* page = new MySearchPage(games(3), {}, false);
        f->nav->openPage(page, QStringLiteral("search"));
        QCOMPARE(f->routeNames(), (QStringList{"/", "search"}));
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QCOMPARE(f->routeNames(), QStringList{"/"});
    }
};

// Widgets need a QApplication, which the guiless main would not create.
QTEST_MAIN(TstSearchPage)
#include "tst_search_page.moc"
