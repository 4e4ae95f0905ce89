// Game records: literal replies for the main paths and the edge cases the lobby depends on.
#include <QtTest>

#include "model/game.h"
#include "model/game_catagory.h"
#include "model/game_platform.h"
#include "model/hot_game.h"
#include "model/jackpot.h"
#include "model/lang_title.h"
#include "model/leader_board.h"
#include "record_test_util.h"
#include "util/constants.h"
#include "util/type_util.h"

using record_test::failure;
using record_test::read;

// Feeds literal JSON replies to the game models and compares either the record that comes out or
// the exact text of the failure. The read helper yields the record, while failure yields an
// optional message that is empty when the record reads, so an expected error of "" means success.
// Where a test has a twin ending in _data, Qt Test runs the twin first and then the test once per
// row. The slots pass no records to each other; the one thing they share is the process time zone,
// set before the first test and needed by the winner times.
class TestGameRecords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot by name, once, ahead of the tests. The expected texts in winnerTime
    // are local wall-clock times, so without a fixed zone they would depend on the machine.
    void initTestCase() {
        qputenv("TZ", "Asia/Shanghai");  // UTC+8, no daylight saving
        // Has to follow qputenv: it makes the C library read TZ again, where it might otherwise go
        // on using a zone it has already loaded.
        tzset();
    }

    void gameReadsEveryField() {
        // The maker is not part of the JSON. It comes in as the extra argument, which is how a
        // platform can pass its own maker on to its games.
        Game g = read<Game>(R"({"id":5,"hall_id":1,"title":"Fortune","code":"F-1","game_platform_id":12,
                               "other_info":{"jp":true,"rtp":96.5},"img":{"cn":"c.png","en":"e.png"}})",
                            GameMaker::pg);
        QCOMPARE(g.title, std::optional<QString>("Fortune"));
        QCOMPARE(g.code, std::optional<QString>("F-1"));
        QCOMPARE(g.maker, GameMaker::pg);
        QCOMPARE(g.gamePlatformId, std::optional<qint64>(12));
        QVERIFY(g.jp());
        // "zh_CN" and "zh" both select the cn picture. "vi" has no entry of its own here and gets
        // the en one.
        QCOMPARE(g.img->urlFor("zh_CN"), QStringLiteral("c.png"));
        QCOMPARE(g.img->urlFor("zh"), QStringLiteral("c.png"));
        QCOMPARE(g.img->urlFor("vi"), QStringLiteral("e.png"));
        // An empty map is a readable game, since none of its keys is required. With no img at all,
        // imgUrl() must still return an empty string and not touch the unset optional.
        Game bare = read<Game>("{}", GameMaker::unknown);
        QVERIFY(!bare.title && !bare.code && !bare.img && !bare.otherInfo);
        QCOMPARE(bare.imgUrl(), QString());
    }

    void gameFailures_data() {
        QTest::addColumn<QByteArray>("json");
        // A plain literal streamed into a row is stored as a QString, which matches this column;
        // the JSON column needs its explicit QByteArray.
        QTest::addColumn<QString>("error");
        // A code sent as a number is refused here, although HotGame turns the same 1001 into the
        // text "1001".
        QTest::newRow("numeric code") << QByteArray(R"({"code":1001})") << "Game.code: expected text, got whole number";
        QTest::newRow("id as text") << QByteArray(R"({"id":"5"})") << "Game.id: expected whole number, got text";
        QTest::newRow("img as text") << QByteArray(R"({"img":"x.png"})") << "Game.img: expected map, got text";
        QTest::newRow("other_info as list") << QByteArray(R"({"other_info":[]})") << "Game.other_info: expected map, got list";
        // A failure inside a sub-record is prefixed with the outer record and key, so the message
        // reads from the outside in: Game.img, then ImgURL.cn.
        QTest::newRow("img cn as number") << QByteArray(R"({"img":{"cn":1}})") << "Game.img: ImgURL.cn: expected text, got whole number";
    }
    void gameFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        // value_or turns "no failure" into an empty string. As each row expects a message, a reply
        // that wrongly reads shows up as a mismatch.
        QCOMPARE(failure<Game>(json, GameMaker::pg).value_or(QString()), error);
    }

    void jpOnlyForTrue_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("jp");
        QTest::newRow("true") << QByteArray(R"({"other_info":{"jp":true}})") << true;
        // A flag of another kind counts as false and does not make the game unreadable, unlike the
        // typed keys in gameFailures.
        QTest::newRow("one") << QByteArray(R"({"other_info":{"jp":1}})") << false;
        QTest::newRow("text true") << QByteArray(R"({"other_info":{"jp":"true"}})") << false;
        QTest::newRow("no jp key") << QByteArray(R"({"other_info":{}})") << false;
        // With a repeated key the first member wins: true then false gives true.
        QTest::newRow("the first jp counts") << QByteArray(R"({"other_info":{"jp":true,"jp":false}})") << true;
        // The list, the nested map and the null inside it must neither fail the record nor hide
        // the jp that follows them.
        QTest::newRow("other entries of any kind") << QByteArray(R"({"other_info":{"rtp":[1,{"x":null}],"jp":true}})")
                                                   << true;
        QTest::newRow("no other_info") << QByteArray("{}") << false;
    }
    void jpOnlyForTrue() {
        QFETCH(QByteArray, json);
        QFETCH(bool, jp);
        QCOMPARE(read<Game>(json, GameMaker::pg).jp(), jp);
    }

    void imgUrlHasNoFallback() {
        Game g = read<Game>(R"({"img":{"en":"e.png"}})", GameMaker::pg);
        // The cn picture is absent, and the en one must not stand in for it. The comparison cannot
        // tell a null QString from an empty one, because Qt treats them as equal.
        QCOMPARE(g.img->urlFor("zh_CN"), QString());
        QCOMPARE(g.img->urlFor("en"), QStringLiteral("e.png"));
    }

    // One unreadable game empties its platform's list; the reply and the platform survive.
    void platformWithBadGameKeepsThePlatform() {
        // The bare 7 in the first platform's games is not a map, so it cannot be read as a game.
        // The second platform is well formed and shows that the damage stays within the first.
        JsonDocument doc = JsonDocument::parse(QByteArray(R"([
            {"id":1,"gm":"pg","status":1,"maintenance_flag":0,"title":"PG","img":"pg.png",
             "game_platform_detail":[{"title":"a"},7]},
            {"id":2,"gm":"km","status":1,"maintenance_flag":0,
             "game_platform_detail":[{"title":"b","code":"B"},{"title":"c"}]}])"));
        QList<GameCatagory> platforms = readRecordList<GameCatagory>(doc.root(), "data");
        QCOMPARE(platforms.size(), 2);
        QCOMPARE(platforms[0].id, 1);
        QCOMPARE(platforms[0].title, std::optional<QString>("PG"));
        // The good game {"title":"a"} is dropped along with the bad element: the list is kept
        // whole or not at all.
        QVERIFY(platforms[0].gamePlatformDetail.isEmpty());
        // The reply's short name "km" is translated to the enumerator kingmaker.
        QCOMPARE(platforms[1].maker, GameMaker::kingmaker);
        QCOMPARE(platforms[1].gamePlatformDetail.size(), 2);
        QCOMPARE(platforms[1].gamePlatformDetail[0].maker, GameMaker::kingmaker);  // the platform's maker
        QCOMPARE(platforms[1].gamePlatformDetail[1].title, std::optional<QString>("c"));
    }

    void platformFailures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // Each failing row breaks a single rule and supplies the other required keys, so the
        // expected message cannot depend on the order in which the keys are checked.
        QTest::newRow("no status") << QByteArray(R"({"id":1,"maintenance_flag":0})")
                                   << "GameCatagory.status: missing (expected whole number)";
        QTest::newRow("no maintenance_flag") << QByteArray(R"({"id":1,"status":1})")
                                             << "GameCatagory.maintenance_flag: missing (expected whole number)";
        // A value that is not a list fails the platform itself, whereas an unreadable element
        // within a list merely empties that list.
        QTest::newRow("games not a list") << QByteArray(R"({"id":1,"status":1,"maintenance_flag":0,"game_platform_detail":{}})")
                                          << "GameCatagory.game_platform_detail: expected list, got map";
        QTest::newRow("id missing") << QByteArray(R"({"status":1,"maintenance_flag":0})")
                                    << "GameCatagory.id: missing (expected whole number)";
        // Null is treated like an absent key here, so the expected error is empty.
        QTest::newRow("null games read as none") << QByteArray(R"({"id":1,"status":1,"maintenance_flag":0,"game_platform_detail":null})") << "";
    }
    void platformFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<GameCatagory>(json).value_or(QString()), error);
    }

    void platformIcons() {
        GameCatagory known = read<GameCatagory>(R"({"id":7,"gm":"rich88","status":1,"maintenance_flag":0})");
        QCOMPARE(known.getIconFileName(), QStringLiteral("rich88"));
        QCOMPARE(known.newIconUrl(), Constants::imgDomain() + "/static/game_maker_new/logo_rich88.png");
        // An unrecognised gm does not fail the platform. It becomes GameMaker::unknown, whose icon
        // name is empty, so the URL is still built but ends in "logo_.png".
        GameCatagory unknown = read<GameCatagory>(R"({"id":7,"gm":"nope","status":1,"maintenance_flag":0})");
        QCOMPARE(unknown.maker, GameMaker::unknown);
        QCOMPARE(unknown.getIconFileName(), QString());
        QVERIFY(unknown.newIconUrl().endsWith("/static/game_maker_new/logo_.png"));
    }

    void gameFromPlatformAndHotGame() {
        GameCatagory p = read<GameCatagory>(R"({"id":7,"gm":"pg","title":"PG Soft","status":1,"maintenance_flag":0})");
        Game g = Game::fromGameCatagory(p);
        // The platform's id is used twice, as the text "7" for the code and as the number 7 for
        // the platform id. The picture and other_info stay unset.
        QCOMPARE(g.code, std::optional<QString>("7"));
        QCOMPARE(g.gamePlatformId, std::optional<qint64>(7));
        QCOMPARE(g.maker, GameMaker::pg);
        QCOMPARE(g.title, std::optional<QString>("PG Soft"));
        QVERIFY(!g.img && !g.otherInfo);

        // Platform id 3 and detail id 9 differ on purpose of the check below: taking the wrong one
        // for gamePlatformId would show.
        HotGame h = read<HotGame>(R"({"game_platform_id":3,"game_platform_detail_id":9,"g_title":"GT","title":"T",
                                     "gm":"918kiss","code":1001,"img":{"en":"e"}})");
        Game fromHot = Game::fromHotGame(h);
        QCOMPARE(fromHot.title, std::optional<QString>("T"));  // title, not g_title
        QCOMPARE(fromHot.code, std::optional<QString>("1001"));
        // An enumerator cannot begin with a digit, so the name in the reply, "918kiss", and the
        // one in the code differ.
        QCOMPARE(fromHot.maker, GameMaker::kiss918);
        QCOMPARE(fromHot.gamePlatformId, std::optional<qint64>(3));
        QCOMPARE(fromHot.img->en, std::optional<QString>("e"));
    }

    void hall() {
        // An absent title and a null one both come out as an empty string, since title is a plain
        // QString and not an optional.
        QCOMPARE(read<GameHall>(R"({"id":2})").title, QString());
        QCOMPARE(read<GameHall>(R"({"id":2,"title":null})").title, QString());
        QCOMPARE(read<GameHall>(R"({"id":2,"title":"Live"})").title, QStringLiteral("Live"));
        // "number" in a message means a decimal as opposed to a whole number; 2.5 is not rounded
        // or cut to 2.
        QCOMPARE(failure<GameHall>(R"({"id":2.5})").value_or(""), QStringLiteral("GameHall.id: expected whole number, got number"));
    }

    void categoryMaker_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // gm may be text, null or absent within an element; none of the three stops the record
        // from reading.
        QTest::newRow("well formed") << QByteArray(R"({"id":1,"GameList":[{"gm":"pg"},{"gm":null},{}]})") << "";
        QTest::newRow("no list") << QByteArray(R"({"id":1})") << "";
        // The first part names the failing element by its index, and the second is the label under
        // which that element is read, hence the repeated CategoryMaker.GameList.
        QTest::newRow("element not a map") << QByteArray(R"({"id":1,"GameList":["pg"]})")
                                           << "CategoryMaker.GameList[0]: CategoryMaker.GameList: expected map, got text";
        QTest::newRow("gm a number") << QByteArray(R"({"id":1,"GameList":[{"gm":3}]})")
                                     << "CategoryMaker.GameList[0]: CategoryMaker.GameList.gm: expected text, got whole number";
        QTest::newRow("no id") << QByteArray(R"({"GameList":[]})") << "CategoryMaker.id: missing (expected whole number)";
    }
    void categoryMaker() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<CategoryMaker>(json).value_or(QString()), error);
    }

    void platformList() {
        GamePlatformList list = read<GamePlatformList>(
            R"({"code":0,"data":[{"game_id":3,"title_text":{"cn":"中","en":"E","ms":"M"},"gm":"rich88"}]})");
        QCOMPARE(list.data.size(), 1);
        QCOMPARE(list.data[0].gm, std::optional<QString>("rich88"));  // as sent
        // Only the language part of "ms-my" matters for the choice, so it finds the ms title.
        QCOMPARE(list.data[0].titleText.titleFor("ms-my"), std::optional<QString>("M"));
        QCOMPARE(failure<GamePlatformList>(R"({"data":[{"game_id":3}]})").value_or(""),
                 QStringLiteral("GamePlatformList.data[0]: GamePlatform.title_text: missing (expected map)"));
        QCOMPARE(failure<GamePlatformList>(R"({"code":0})").value_or(""),
                 QStringLiteral("GamePlatformList.data: missing (expected list)"));
    }

    void langTitleChoosesByRequestLanguage() {
        LangTitle t = read<LangTitle>(R"({"en":"E","ms":"M"})");
        // A language without a title of its own, such as Vietnamese, gets the en title. Chinese
        // has one, so when cn is missing the result below is nullopt and not "E".
        QCOMPARE(t.titleFor("vi-VN"), std::optional<QString>("E"));
        QCOMPARE(t.titleFor("en-us"), std::optional<QString>("E"));
        QCOMPARE(t.titleFor("ms-my"), std::optional<QString>("M"));
        QCOMPARE(t.titleFor("zh-cn"), std::nullopt);  // no fall-back
    }

    void hotTabs() {
        // The four tabs differ in display: whole number 3, text "3", 2 and decimal 3.0. That value
        // decides how content is read. The third tab leaves content out and the fourth sends null,
        // and both must still read.
        const QByteArray reply = R"([
            {"id":1,"icon_id":2,"display":3,"file_path":"f","title":{"zh_CN":"奖","en_US":"JP"},
             "content":[{"games":[{"game_platform_id":1,"game_platform_detail_id":2}]},{"title":"x"},{}]},
            {"id":2,"icon_id":2,"display":"3","title":{"zh_CN":"热","en_US":"Hot"},
             "content":[{"game_platform_id":1,"game_platform_detail_id":2,"g_title":"G"}]},
            {"id":3,"icon_id":2,"display":2,"title":{"zh_CN":"a","en_US":"b"}},
            {"id":4,"icon_id":2,"display":3.0,"title":{"zh_CN":"a","en_US":"b"},"content":null}])";
        HotGameSummary s = read<HotGameSummary>(reply);
        QCOMPARE(s.data.size(), 4);
        QCOMPARE(s.data[0].display, TabDisplay::jackpot);
        // On a jackpot tab the elements are groups of games. {"title":"x"} and {} count as groups
        // too, though as hot games they would fail for lack of the required ids.
        QCOMPARE(s.data[0].jpGames.size(), 3);
        QCOMPARE(s.data[0].jpGames[0].games.size(), 1);
        QVERIFY(s.data[0].games.isEmpty());
        QCOMPARE(s.data[1].display, TabDisplay::single);  // "3" as text
        QCOMPARE(s.data[1].games.size(), 1);
        QCOMPARE(s.data[1].games[0].gTitle, std::optional<QString>("G"));
        QCOMPARE(s.data[2].display, TabDisplay::multi);
        QCOMPARE(s.data[3].display, TabDisplay::single);  // 3.0 is not the whole number 3
        QVERIFY(s.data[3].games.isEmpty());
    }

    void hotFailures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("not a list") << QByteArray("{}") << "HotGameSummary: expected list, got map";
        QTest::newRow("tab without icon_id")
            << QByteArray(R"([{"id":1,"title":{"zh_CN":"a","en_US":"b"}}])")
            << "HotGameSummary[0]: HotGameTabContent.icon_id: missing (expected whole number)";
        QTest::newRow("title without en_US")
            << QByteArray(R"([{"id":1,"icon_id":1,"title":{"zh_CN":"a"}}])")
            << "HotGameSummary[0]: HotGameTabContent.title: LocaleString.en_US: missing (expected text)";
        // There is no display key, yet content is read as hot games, as the message shows. Unlike
        // a platform's game list, one bad hot game here fails the entire summary.
        QTest::newRow("hot game without detail id")
            << QByteArray(R"([{"id":1,"icon_id":1,"title":{"zh_CN":"a","en_US":"b"},"content":[{"game_platform_id":1}]}])")
            << "HotGameSummary[0]: HotGameTabContent.content[0]: HotGame.game_platform_detail_id: missing (expected whole number)";
        // The message asks for text although a whole number would also be accepted for code; a
        // bool is neither.
        QTest::newRow("hot game code a bool")
            << QByteArray(R"([{"id":1,"icon_id":1,"title":{"zh_CN":"a","en_US":"b"},"content":[{"game_platform_id":1,"game_platform_detail_id":1,"code":true}]}])")
            << "HotGameSummary[0]: HotGameTabContent.content[0]: HotGame.code: expected text, got bool";
    }
    void hotFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<HotGameSummary>(json).value_or(QString()), error);
    }

    void hotGameCode() {
        // A numeric code is kept as its decimal text, a text code as sent, and a missing one as
        // nullopt, not as an empty string.
        QCOMPARE(read<HotGame>(R"({"game_platform_id":1,"game_platform_detail_id":1,"code":1001})").code,
                 std::optional<QString>("1001"));
        QCOMPARE(read<HotGame>(R"({"game_platform_id":1,"game_platform_detail_id":1,"code":"A7"})").code,
                 std::optional<QString>("A7"));
        QCOMPARE(read<HotGame>(R"({"game_platform_id":1,"game_platform_detail_id":1})").code, std::nullopt);
    }

    void jackpotValue() {
        // The whole number 1500 is accepted where a number is wanted and becomes the double
        // 1500.0.
        JackpotValue v = read<JackpotValue>(R"({"jackpot":1500,"gm":"pg","game_platform_id":4,"title":"J"})");
        QCOMPARE(v.jackpot, 1500.0);
        QCOMPARE(v.gm, std::optional<QString>("pg"));
        QCOMPARE(read<JackpotValue>(R"({"jackpot":12.75})").jackpot, 12.75);
        // Number text is refused here, while JpWinner.amount accepts it.
        QCOMPARE(failure<JackpotValue>(R"({"jackpot":"1500"})").value_or(""),
                 QStringLiteral("JackpotValue.jackpot: expected number, got text"));
        QCOMPARE(failure<JackpotValue>(R"({})").value_or(""), QStringLiteral("JackpotValue.jackpot: missing (expected number)"));
    }

    void winnerAmount_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("error");
        QTest::newRow("text decimal") << QByteArray(R"({"amount":"12.5"})") << 12.5 << "";
        QTest::newRow("whole number") << QByteArray(R"({"amount":30})") << 30.0 << "";
        QTest::newRow("decimal") << QByteArray(R"({"amount":0.25})") << 0.25 << "";
        // The comma is not taken as a decimal point, so the whole text is refused instead of being
        // read as 12. The 0.0 in failing rows only fills the column and is not compared.
        QTest::newRow("text no number") << QByteArray(R"({"amount":"12,5"})") << 0.0
                                        << "JpWinner.amount: \"12,5\" is not a decimal number";
        QTest::newRow("missing") << QByteArray(R"({})") << 0.0 << "JpWinner.amount: missing (expected number)";
        QTest::newRow("bool") << QByteArray(R"({"amount":true})") << 0.0 << "JpWinner.amount: expected number, got bool";
    }
    void winnerAmount() {
        QFETCH(QByteArray, json);
        QFETCH(double, amount);
        QFETCH(QString, error);
        QCOMPARE(failure<JpWinner>(json).value_or(QString()), error);
        // The record is read for its value only when no error is expected, since a failing row has
        // no amount to compare.
        if (error.isEmpty()) QCOMPARE(read<JpWinner>(json).amount, amount);
    }

    void winnerTime() {
        // A missing datetime reads as 0, the start of 1970 in UTC, which is 08:00 at UTC+8.
        QCOMPARE(read<JpWinner>(R"({"amount":1})").timeStr(), QStringLiteral("1970-01-01 08:00"));
        // The value counts seconds: 1709618820 is 06:07 UTC on 5 March 2024, and eight hours more
        // give 14:07.
        QCOMPARE(read<JpWinner>(R"({"amount":1,"datetime":1709618820})").timeStr(), QStringLiteral("2024-03-05 14:07"));
        // A time beyond any calendar shows as nothing instead of throwing out of a getter.
        QCOMPARE(read<JpWinner>(R"({"amount":1,"datetime":9000000000000})").timeStr(), QString());
        // Only the presence of a failure is checked here, not its wording.
        QVERIFY(failure<JpWinner>(R"({"amount":1,"game_platform_id":"3"})").has_value());
    }

    void leaderBoard() {
        LeaderBoard l = read<LeaderBoard>(R"({"game_platform_id":1,"reward_time":2,"openday":"d","user_account":"u",
                                              "game_name":"g","payout":"9.5","json_data":{"a":1}})");
        // The payout stays the text that was sent and is not converted to a number.
        QCOMPARE(l.payout, std::optional<QString>("9.5"));
        QCOMPARE(failure<LeaderBoard>(R"({"game_platform_id":1})").value_or(""),
                 QStringLiteral("LeaderBoard.reward_time: missing (expected whole number)"));
        // JSON packed inside a string is not unpacked: "{}" in quotes is text, so it is refused
        // where a map is due.
        QCOMPARE(failure<LeaderBoard>(R"({"game_platform_id":1,"reward_time":2,"json_data":"{}"})").value_or(""),
                 QStringLiteral("LeaderBoard.json_data: expected map, got text"));
        LeaderBoardGame g = read<LeaderBoardGame>(R"({"game_id":5,"title":{"en":"E"}})");
        QCOMPARE(g.gameId, std::optional<qint64>(5));
        // title is required even though gameId is held as an optional.
        QCOMPARE(failure<LeaderBoardGame>(R"({"game_id":5})").value_or(""),
                 QStringLiteral("LeaderBoardGame.title: missing (expected map)"));
    }

    void gameResponse() {
        GameResponse r = read<GameResponse>(R"({"gameUrl":"game.example/play?id=1","downloadUrl":null})");
        // The address is kept exactly as sent, with no scheme added, and a null downloadUrl
        // becomes nullopt.
        QCOMPARE(r.gameUrl, std::optional<QString>("game.example/play?id=1"));
        QCOMPARE(r.downloadUrl, std::nullopt);
    }
};

// Supplies main, which creates the application object and runs the slots. Because the class is
// declared in a .cpp, its moc output must be included after it, or the meta-object code would be
// missing at link time.
QTEST_MAIN(TestGameRecords)
#include "tst_game_records.moc"
