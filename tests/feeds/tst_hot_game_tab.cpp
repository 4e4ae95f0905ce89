// A section of the hot-games page: its panel picture by kind and place, its height by kind and
// screen, its title by language, its tiles (a multi tile whose picture fails shows the provider's
// logo, or the game's code when the provider has none). Its launch at every width is checked
// with the other controls' (origin_kit/tst_game_launch.cpp).

#include "component/hot_game_tab.h"
#include "engine/assets.h"
#include "engine/network_image.h"
#include "kit/kit_fixture.h"
#include "pages/game_page.h"
#include "services/settings.h"

#include <QLabel>
#include <QTest>

namespace {

// The code is kept as given, since a tile may have to show it as text. No picture address is set,
// which the fallback test below relies on.
HotGame hot(GameMaker maker, const QString& code, qint64 platform = 9)
{
    HotGame h;
    h.gamePlatformId = platform;
    h.maker = maker;
    h.title = QStringLiteral("Game ") + code;
    h.code = code;
    return h;
}

// The first title is the Chinese one and the second serves the other languages; they differ so
// that a test can tell which was picked. With the default arguments the section has neither games
// nor groups, enough for checks on title and background.
HotGameTabContent section(TabDisplay display, QList<HotGame> games = {}, QList<JpGameArr> groups = {})
{
    HotGameTabContent c;
    c.display = display;
    c.title = LocaleString{QStringLiteral("热门"), QStringLiteral("Hot")};
    c.games = std::move(games);
    c.jpGames = std::move(groups);
    return c;
}

// What a grid tile shows once its picture has failed: the provider's logo, else the game's code,
// in the picture's place.
engine::NetworkImage* providerLogoOf(QWidget* tile)
{
    // The logo is recognised by the path of its address, at any depth in the tile. This tells that
    // the tile has turned to the logo, not that the logo has finished loading.
    for (auto* image : tile->findChildren<engine::NetworkImage*>())
        if (image->url().path().contains(QLatin1String("/static/game_maker/logo_")))
            return image;
    return nullptr;
}
// A tile may hold other labels, such as one with the title. The code is the one that shares its
// parent with the picture, which is how it is told from the rest. Null means no picture or no such
// label.
QLabel* codeOf(QWidget* tile)
{
    auto* picture = tile->findChild<engine::NetworkImage*>();
    if (!picture)
        return nullptr;
    for (auto* line : tile->findChildren<QLabel*>())
        if (line->parentWidget() == picture->parentWidget())
            return line;
    return nullptr;
}

}  // namespace

class TstHotGameTab : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init()
    {
        app = kit_tests::fixtureIn(AppVersion::origin);
    }
    // The window goes first, while the rest of the fixture still stands. Game pages closed with it
    // may still be leaving; the wait runs the event loop until none is, and the fixture they
    // belong to is dropped after that.
    void cleanup()
    {
        if (app)
            app->nav.reset();
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    void backgroundByPlace_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("name");
        // Places 6 and 7 both expect "sport": the row past the seven different pictures checks
        // that the last one is used again.
        const char* names[] = {"arcade", "fish", "local", "new", "ring", "slot", "sport", "sport"};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << QString::fromLatin1(names[i]);
    }
    void backgroundByPlace()
    {
        QFETCH(int, place);
        QFETCH(QString, name);
        QCOMPARE(HotGameTab::getGameBg(TabDisplay::single, place), name);
        HotGameTab tab(section(TabDisplay::single), place);
        // Place 2, for example, must give "assets/index/bg/bg_local.png". The file is looked up
        // too, so a right name for a picture that is not shipped still fails.
        QCOMPARE(tab.background(), QStringLiteral("assets/index/bg/bg_") + name + QStringLiteral(".png"));
        QVERIFY(engine::assets::exists(tab.background()));
    }

    // The place must not matter for these kinds. For a single section place 3 would give "new" and
    // place 0 "arcade".
    void backgroundByKind()
    {
        QCOMPARE(HotGameTab::getGameBg(TabDisplay::jackpot, 3), QStringLiteral("jackpot"));
        QCOMPARE(HotGameTab::getGameBg(TabDisplay::multi, 0), QStringLiteral("hot_table"));
        QVERIFY(engine::assets::exists(QStringLiteral("assets/index/bg/bg_jackpot.png")));
        QVERIFY(engine::assets::exists(QStringLiteral("assets/index/bg/bg_hot_table.png")));
    }

    void panelHeight_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("screen");
        QTest::addColumn<double>("height");
        QTest::newRow("single wide") << int(TabDisplay::single) << 0 << 1024 << 275.0;
        // The divisor is written 4.0 to keep the fraction: 390 / 4.0 + 130 is 227.5, where
        // whole-number division would give 227.
        QTest::newRow("single narrow") << int(TabDisplay::single) << 0 << 390 << 390 / 4.0 + 130;
        // A width of exactly 700 already counts as wide.
        QTest::newRow("multi wide") << int(TabDisplay::multi) << 0 << 700 << 450.0;
        QTest::newRow("multi narrow") << int(TabDisplay::multi) << 0 << 390 << 390 / 2.0 + 170;
        QTest::newRow("jackpot 3 groups wide") << int(TabDisplay::jackpot) << 3 << 1024 << 795.0;
        // Each group adds a quarter of the screen plus 30, so at 400 wide three groups make 390,
        // and the fixed 350 brings the panel to 740.
        QTest::newRow("jackpot 3 groups narrow") << int(TabDisplay::jackpot) << 3 << 400 << (100.0 + 30) * 3 + 200 + 150;
    }
    void panelHeight()
    {
        QFETCH(int, display);
        QFETCH(int, groups);
        QFETCH(int, screen);
        QFETCH(double, height);
        QCOMPARE(HotGameTab::gameBoxHeight(TabDisplay(display), groups, screen), height);
    }

    // "zh" with or without a region picks the first title. Other languages, Malay and Vietnamese
    // included, fall to the second.
    void titleByLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("zh") << "zh" << "热门";
        QTest::newRow("zh_CN") << "zh_CN" << "热门";
        QTest::newRow("ms_MY") << "ms_MY" << "Hot";
        QTest::newRow("vi") << "vi" << "Hot";
        QTest::newRow("en") << "en" << "Hot";
    }
    void titleByLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QCOMPARE(HotGameTab::getTitle(section(TabDisplay::single).title, locale), title);
    }

    void jackpotGroupsHaveACounterEach()
    {
        JpGameArr full;
        full.games = {hot(GameMaker::jili, "A"), hot(GameMaker::jili, "B")};
        JpGameArr other;
        other.games = {hot(GameMaker::fc, "C", 4)};
        // Groups of two, none and one game: two counters and three tiles. The empty group in the
        // middle shows that it is skipped without ending the run.
        HotGameTab tab(section(TabDisplay::jackpot, {}, {full, JpGameArr{}, other}), 0);
        QCOMPARE(tab.counters().size(), 2);  // the empty group has none
        QCOMPARE(tab.tiles().size(), 3);
    }

    void multiTileWithoutPictureShowsWhatItCan()
    {
        // No picture address: the load fails at once.
        HotGameTab tab(section(TabDisplay::multi, {hot(GameMaker::jili, "J1"), hot(GameMaker::unknown, "U7")}), 0);
        QCOMPARE(tab.tiles().size(), 2);
        // A failed load is reported through the event loop, so the fallbacks are polled for. The
        // first tile's maker has a logo; the second's has none and falls to its code.
        QTRY_VERIFY(providerLogoOf(tab.tiles().at(0)));
        QTRY_VERIFY(codeOf(tab.tiles().at(1)));
        QCOMPARE(codeOf(tab.tiles().at(1))->text(), QStringLiteral("U7"));
        // Checked last on purpose: once the code is showing, the tile has made its choice.
        // Earlier, the absence of a logo would prove nothing.
        QVERIFY(!providerLogoOf(tab.tiles().at(1)));
    }
};

QTEST_MAIN(TstHotGameTab)
#include "tst_hot_game_tab.moc"
