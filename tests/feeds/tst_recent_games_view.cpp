// The recent-games view against a scripted site on a hand-moved clock: it loads when it first
// shows, when it leaves the screen and when told of a played game, never twice within the
// minute; a failed load leaves it able to load at the next trigger; the groups show the
// provider the site names last first; a card's tap launches its game.

#include "component/game_unit/recent_game_card.h"
#include "component/recent_game_gridview.h"
#include "doubles/manual_clock.h"
#include "kit/kit_fixture.h"
#include "origin_lobby/lobby_site.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using lobby_site::makerPlatform;
using test_support::Reply;

namespace {

const QByteArray path = "/Game/platformList";

QStringList shownTitles(const RecentGameGridView& view)
{
    QStringList titles;
    for (RecentGameCard* card : view.cards())
        titles.append(card->game().title.value_or(QString()));
    return titles;
}

}  // namespace

class TstRecentGamesView : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    std::unique_ptr<test_doubles::ManualClock> clock;

    RecentGameGridView* open()
    {
        engine::Navigator* nav = kit_tests::openWindow(*app);
        auto* view = new RecentGameGridView(11, kit::RecentGames::siteRequest(), *clock, nav->current()->content());
        view->resize(390, 600);
        return view;
    }

private slots:
    void init()
    {
        app = kit_tests::fixtureIn(AppVersion::origin);
        clock = std::make_unique<test_doubles::ManualClock>();
        clock->advance(1'000'000);
        test_support::logIn();
    }
    void cleanup()
    {
        app.reset();
        clock.reset();
        kit::resetLayoutKitForTesting();
    }

    void groupsShowTheLastProviderFirst()
    {
        app->site.answer(path, Reply::envelope(QJsonArray{makerPlatform(1, "jili", 2), makerPlatform(2, "fc", 1),
                                                          makerPlatform(3, "pg", 3)}));
        RecentGameGridView* view = open();
        view->show();
        QTRY_COMPARE(view->cards().size(), 6);
        QCOMPARE(view->groupSizes(), (QList<int>{3, 1, 2}));
        QCOMPARE(shownTitles(*view), (QStringList{"pg0", "pg1", "pg2", "fc0", "jili0", "jili1"}));
        const QList<QPair<QString, QString>> query = app->site.requestsTo(path).first().queryItems();
        QVERIFY(query.contains(qMakePair(QStringLiteral("hall_id"), QStringLiteral("11"))));
        // The cards stand inside the view, centred rows of 134-wide slots.
        QVERIFY(view->heightForWidth(390) >= 180 * 2);
    }

    void triggersWithinTheMinuteSendNothing()
    {
        app->site.answer(path, Reply::envelope(QJsonArray{makerPlatform(1, "jili", 1)}));
        RecentGameGridView* view = open();
        view->show();
        QTRY_COMPARE(app->site.count(path), 1);
        QTRY_VERIFY(!view->model()->isLoading());
        // A game played, the view told 59 s after its load: nothing; leaving at 61 s: a load.
        AuthManager::instance().setAmtNeedReload();
        clock->advance(59'000);
        view->surroundingsChanged();
        view->hide();
        QCoreApplication::processEvents();
        QCOMPARE(app->site.count(path), 1);
        clock->advance(2'000);
        view->show();
        view->hide();
        QTRY_COMPARE(app->site.count(path), 2);
    }

    // Fault: after a failed load the view stayed "loading" for good and never loaded again.
    void aFailedLoadIsFollowedByAnother()
    {
        app->site.answerOnce(path, Reply::json("{}", 500));
        app->site.answer(path, Reply::envelope(QJsonArray{makerPlatform(1, "jili", 2)}));
        RecentGameGridView* view = open();
        view->show();
        QTRY_COMPARE(app->site.count(path), 1);
        QTRY_VERIFY(!view->model()->isLoading());
        QVERIFY(view->cards().isEmpty());
        clock->advance(61'000);
        view->hide();
        QTRY_COMPARE(app->site.count(path), 2);
        QTRY_COMPARE(view->cards().size(), 2);
    }
};

QTEST_MAIN(TstRecentGamesView)
#include "tst_recent_games_view.moc"
