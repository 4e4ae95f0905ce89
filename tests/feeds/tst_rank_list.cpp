// The default leader board against a scripted site: a tab per platform (with the provider's logo
// where the platform has one), ten lines at least and 125 at most, no board asked for without a
// platform, the medals and their numbers, and a tab's answer that arrives after the player has
// chosen another tab.

#include "component/prize_medal.h"
#include "component/rank_list.h"
#include "engine/network_image.h"
#include "flows/leader_board.h"
#include "support/app_fixture.h"
#include "util/constants.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using test_support::Reply;

namespace {

// Builds JSON answers for the scripted site, lets a RankList load them, and reads back its rows
// and tabs. A board first asks for the platforms and then for the leader board, so a test scripts
// both paths before it constructs the RankList, which starts loading by itself. The tab and medal
// tests build their widgets directly and script no answers. Everything runs on the event loop, so
// results are awaited through a signal spy or polled, and init() gives each test its own fixture.
QJsonObject platformJson(qint64 id, const QString& title)
{
    return QJsonObject{{"game_id", id}, {"title", QJsonObject{{"cn", title}, {"en", title}, {"ms", title}}}};
}

// Rows differ only in the number added to the account: player0, player1 and so on. The prefix lets
// a test tell boards apart, because its first three letters survive the masking of the shown name.
QJsonArray rowsJson(int count, const QString& account = QStringLiteral("player"))
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"user_account", account + QString::number(i)},
                                {"game_name", "Fortune Gems"},
                                {"payout", "1,000.00"},
                                {"game_platform_id", 1},
                                {"reward_time", 1700000000}});
    return rows;
}

// Counts the lines that hold data. The size of rows() is not enough, since a short board is padded
// with blank lines.
int filled(const RankList& board)
{
    int n = 0;
    for (RankListRow* row : board.rows())
        n += row->isFilled() ? 1 : 0;
    return n;
}

}  // namespace

class TstRankList : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init() { app = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { app.reset(); }

    void lines_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("filledLines");
        QTest::addColumn<int>("lines");
        // Three answers fill three lines and leave seven blank to reach the minimum of ten; in the
        // last case 200 answers are cut to 125, all of them filled.
        QTest::newRow("three rows") << 3 << 3 << 10;
        QTest::newRow("ten rows") << 10 << 10 << 10;
        QTest::newRow("two hundred rows") << 200 << 125 << 125;
    }
    void lines()
    {
        QFETCH(int, rows);
        QFETCH(int, filledLines);
        QFETCH(int, lines);
        app->site.answer("/Game/boardHaveGamePlatform", Reply::envelope(QJsonArray{platformJson(1, "JILI")}));
        app->site.answer("/Game/leaderBoard", Reply::envelope(rowsJson(rows)));
        RankList board;
        // The spy can be attached after the constructor because the answers come through the event
        // loop, which wait() runs. It has to exist before that loop turns, or the signal would be
        // missed.
        QSignalSpy arrived(board.model(), &kit::LeaderBoardModel::rowsChanged);
        QVERIFY(arrived.wait(3000));
        QCOMPARE(board.rows().size(), lines);
        QCOMPARE(filled(board), filledLines);
        // "player0" is shown as its first three letters and three asterisks.
        QCOMPARE(board.rows().first()->shownName(), QStringLiteral("pla***"));
        QCOMPARE(board.rows().first()->payout(), QStringLiteral("1,000.00"));
        QCOMPARE(board.tabs().size(), 1);
        QVERIFY(board.tabs().first()->isSelected());
    }

    void withoutPlatformsNoBoardIsAsked()
    {
        app->site.answer("/Game/boardHaveGamePlatform", Reply::envelope(QJsonArray()));
        RankList board;
        QTRY_COMPARE(app->site.count("/Game/boardHaveGamePlatform"), 1);
        QCoreApplication::processEvents();
        QCOMPARE(app->site.count("/Game/leaderBoard"), 0);
        QVERIFY(board.tabs().isEmpty());
        // The minimum of ten lines holds even when no board was loaded; all of them stay blank.
        QCOMPARE(board.rows().size(), 10);
        QCOMPARE(filled(board), 0);
    }

    void tabIcons_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("logo");  // empty: no icon
        QTest::newRow("12 has the ds88 logo") << qint64(12) << "ds88";
        QTest::newRow("29 hacksaw") << qint64(29) << "hacksaw";
        QTest::newRow("5 has none") << qint64(5) << "";
    }
    void tabIcons()
    {
        QFETCH(qint64, id);
        QFETCH(QString, logo);
        LeaderBoardGame platform;
        platform.gameId = id;
        platform.title.en = QStringLiteral("Title");
        // The callback does nothing because the tab is never clicked here; only its title and icon
        // are examined.
        RankListTab tab(platform, [] {});
        QCOMPARE(tab.title(), QStringLiteral("Title"));
        // Ends the case early: without a logo there is no icon, and the checks below need one.
        if (logo.isEmpty()) {
            QVERIFY(!tab.icon());
            return;
        }
        // The cast gives null for an icon of another type, so it is verified before url() is
        // called on it.
        auto* icon = qobject_cast<engine::NetworkImage*>(tab.icon());
        QVERIFY(icon);
        QCOMPARE(icon->url().toString(),
                 Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_") + logo + QStringLiteral(".png"));
    }

    void medals_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("number");
        QTest::newRow("first") << 1 << "assets/ranklist/prize_01.png" << "";
        QTest::newRow("third") << 3 << "assets/ranklist/prize_03.png" << "";
        // A one-digit rank is padded with a leading space to two characters, so 4 becomes " 4"
        // while 10 stays "10". The medals with their own picture carry no number.
        QTest::newRow("fourth") << 4 << "assets/ranklist/prize_other.png" << " 4";
        QTest::newRow("tenth") << 10 << "assets/ranklist/prize_other.png" << "10";
    }
    void medals()
    {
        QFETCH(int, rank);
        QFETCH(QString, asset);
        QFETCH(QString, number);
        PrizeMedal medal(rank);
        QCOMPARE(medal.asset(), asset);
        QCOMPARE(medal.number(), number);
        QCOMPARE(medal.size(), QSize(20, 30));
    }

    // Fault: a tab's late answer replaced the rows of the tab the player had chosen since.
    void aLeftTabsAnswerIsDropped()
    {
        app->site.answer("/Game/boardHaveGamePlatform",
                         Reply::envelope(QJsonArray{platformJson(1, "JILI"), platformJson(2, "FC")}));
        // Three rows named "first" here against five named "second" later: both the count and the
        // shown name reveal whose rows are on the board.
        app->site.answer("/Game/leaderBoard", Reply::envelope(rowsJson(3, "first")));
        RankList board;
        QSignalSpy arrived(board.model(), &kit::LeaderBoardModel::rowsChanged);
        QVERIFY(arrived.wait(3000));
        QCOMPARE(board.tabs().size(), 2);

        // The first tab is asked again and held; the second answers at once.
        app->site.hold("/Game/leaderBoard");
        QTest::mouseClick(board.tabs().at(0), Qt::LeftButton);
        // Waiting for each request to reach the site before the next click fixes their order: the
        // first tab's, then the second's.
        QTRY_COMPARE(app->site.waiting("/Game/leaderBoard"), 1);
        app->site.answer("/Game/leaderBoard", Reply::envelope(rowsJson(5, "second")));
        QTest::mouseClick(board.tabs().at(1), Qt::LeftButton);
        QTRY_COMPARE(app->site.waiting("/Game/leaderBoard"), 2);
        QVERIFY(board.tabs().at(1)->isSelected());
        QVERIFY(!board.tabs().at(0)->isSelected());
        app->site.release("/Game/leaderBoard");
        QTRY_COMPARE(filled(board), 5);
        // Five filled lines may be seen before a late answer is handled, so events run once more
        // and the count is checked again. A drop to three would mean the left tab's rows had taken
        // over.
        QCoreApplication::processEvents();
        QCOMPARE(filled(board), 5);
        // "second0" is masked to "sec***"; a row of the first tab would start with "fir".
        QCOMPARE(board.rows().first()->shownName(), QStringLiteral("sec***"));
    }
};

QTEST_MAIN(TstRankList)
#include "tst_rank_list.moc"
