// The recent-games model on a hand-moved clock: at most one request a minute, a trigger inside
// the minute dropped (not put off), a failed load that leaves the model able to load again,
// the providers last-first, and the session's "a game was played" flag.
#include "doubles/manual_clock.h"
#include "doubles/reply_gate.h"
#include "flows/recent_games.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"

#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

namespace {

using kit::RecentGames;

GameCatagory provider(const QString& title, const QStringList& games)
{
    GameCatagory p;
    p.title = title;
    for (const QString& g : games) {
        Game game;
        game.title = g;
        p.gamePlatformDetail.append(game);
    }
    return p;
}

// Plays the site: records each request's time and hall, and answers `answer` (or fails); while
// the gate is closed, a request waits.
class FakeSite {
public:
    explicit FakeSite(engine::Clock& clock) : clock_(clock) {}

    QList<qint64> askedAt;
    QList<qint64> halls;
    QList<GameCatagory> answer;
    test_doubles::ReplyGate gate;
    bool fail = false;

    RecentGames::Request request()
    {
        return [this](qint64 hallId) { return reply(hallId); };
    }

private:
    QCoro::Task<QList<GameCatagory>> reply(qint64 hallId)
    {
        askedAt.append(clock_.nowMs());
        halls.append(hallId);
        co_await gate.pass();
        if (fail)
            throw std::runtime_error("site down");
        QList<GameCatagory> copy = answer;  // QCoro moves from a co_returned lvalue
        co_return copy;
    }

    engine::Clock& clock_;
};

QStringList titles(const QList<GameCatagory>& providers)
{
    QStringList out;
    for (const GameCatagory& p : providers)
        out.append(p.title.value_or(QString()));
    return out;
}

}  // namespace

class TstRecentGames : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_doubles::ManualClock> clock_;
    std::unique_ptr<FakeSite> site_;
    std::unique_ptr<RecentGames> recent_;

    void logInAndPlay()
    {
        test_support::logIn();
        AuthManager::instance().setAmtNeedReload();
        QVERIFY(AuthManager::instance().amtNeedReload());
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        test_support::freshProcess();
        clock_ = std::make_unique<test_doubles::ManualClock>();
        clock_->advance(1'000'000);  // a steady clock need not start at 0, nor far from it
        site_ = std::make_unique<FakeSite>(*clock_);
        recent_ = std::make_unique<RecentGames>(9, site_->request(), *clock_);
    }
    void cleanup()
    {
        recent_.reset();
        site_.reset();
        clock_.reset();
    }

    void oneRequestAMinute_data()
    {
        QTest::addColumn<qint64>("gap");
        QTest::addColumn<int>("requests");
        QTest::newRow("59 s apart: one") << qint64(59'000) << 1;
        QTest::newRow("exactly 60 s apart: one") << qint64(60'000) << 1;
        QTest::newRow("61 s apart: two") << qint64(61'000) << 2;
    }
    void oneRequestAMinute()
    {
        QFETCH(qint64, gap);
        QFETCH(int, requests);
        recent_->appeared();
        clock_->advance(gap);
        recent_->leaving();
        QCOMPARE(site_->askedAt.size(), requests);
        QCOMPARE(site_->halls.first(), qint64(9));
    }

    // The very first trigger loads even when the clock has just started.
    void theFirstTriggerLoadsAtAnyTime()
    {
        test_doubles::ManualClock fresh;
        FakeSite site(fresh);
        RecentGames recent(9, site.request(), fresh);
        recent.appeared();
        QCOMPARE(site.askedAt.size(), 1);
    }

    // A trigger while a request runs sends nothing but starts the minute again.
    void aTriggerWhileLoadingMovesTheWindow()
    {
        site_->gate.closed = true;
        QVERIFY(recent_->load());
        clock_->advance(61'000);
        QVERIFY(!recent_->load());
        site_->gate.closed = false;
        site_->gate.release();
        clock_->advance(59'000);
        QVERIFY(!recent_->load());
        clock_->advance(2'000);
        QVERIFY(recent_->load());
        QCOMPARE(site_->askedAt.size(), 2);
    }

    // A failed load used to leave the model "loading" for good, so it never loaded again.
    void aFailedLoadCanBeFollowedByAnother()
    {
        logInAndPlay();
        site_->answer = {provider(QStringLiteral("kept"), {QStringLiteral("g")})};
        recent_->appeared();
        QCOMPARE(titles(recent_->providers()), QStringList{"kept"});
        AuthManager::instance().setAmtNeedReload();
        site_->fail = true;
        clock_->advance(61'000);
        recent_->appeared();
        QCOMPARE(site_->askedAt.size(), 2);
        QVERIFY(!recent_->isLoading());
        QCOMPARE(titles(recent_->providers()), QStringList{"kept"});
        QVERIFY(AuthManager::instance().amtNeedReload());  // nothing was reloaded
        site_->fail = false;
        site_->answer = {provider(QStringLiteral("new"), {})};
        clock_->advance(61'000);
        recent_->appeared();
        QCOMPARE(site_->askedAt.size(), 3);
        QCOMPARE(titles(recent_->providers()), QStringList{"new"});
        QVERIFY(!AuthManager::instance().amtNeedReload());
    }

    void providersLastFirstGamesInOrder()
    {
        site_->answer = {provider(QStringLiteral("first"), {QStringLiteral("a1"), QStringLiteral("a2")}),
                         provider(QStringLiteral("second"), {}),
                         provider(QStringLiteral("third"), {QStringLiteral("c1"), QStringLiteral("c2")})};
        QSignalSpy changed(recent_.get(), &RecentGames::providersChanged);
        recent_->appeared();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(titles(recent_->providers()), (QStringList{"third", "second", "first"}));
        QCOMPARE(recent_->providers().first().gamePlatformDetail.first().title, std::optional<QString>("c1"));
        QCOMPARE(recent_->providers().first().gamePlatformDetail.last().title, std::optional<QString>("c2"));
    }

    // After the first appearance, only a played game brings a reload on the next appearance.
    void appearingAgainReloadsOnlyAfterAGame()
    {
        recent_->appeared();
        clock_->advance(120'000);
        recent_->appeared();
        QCOMPARE(site_->askedAt.size(), 1);
        logInAndPlay();
        recent_->appeared();
        QCOMPARE(site_->askedAt.size(), 2);
        QVERIFY(!AuthManager::instance().amtNeedReload());
    }

    // The flag belongs to the session: the games are in even when the view has gone.
    void anAnswerAfterTheModelIsGoneStillClearsTheFlag()
    {
        logInAndPlay();
        site_->gate.closed = true;
        recent_->appeared();
        recent_.reset();
        site_->gate.release();
        QVERIFY(!AuthManager::instance().amtNeedReload());
    }
};

QTEST_GUILESS_MAIN(TstRecentGames)
#include "tst_recent_games.moc"
