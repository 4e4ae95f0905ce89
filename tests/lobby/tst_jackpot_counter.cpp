// The jackpot figure model of every layout, on a hand-moved clock: when it asks the site, how a
// new figure counts up, what an answer without the platform, a failure, an open game, a change
// of platform or the end of the counter do, and the Malaysia ticker's turn through providers.
#include "doubles/manual_clock.h"
#include "doubles/reply_gate.h"
#include "flows/jackpot_counter.h"
#include "services/game_manager.h"

#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

namespace {

using kit::JackpotCounter;

JackpotValue value(std::optional<qint64> platformId, double jackpot, const QString& gm = {})
{
    JackpotValue v;
    v.gamePlatformId = platformId;
    v.jackpot = jackpot;
    if (!gm.isEmpty())
        v.gm = gm;
    return v;
}

// Plays the site: records every request with the clock's time and answers the queued lists in
// turn (an empty list when none is queued). While the gate is closed, a request waits.
class FakeSite {
public:
    struct Asked {
        std::optional<qint64> platformId;
        std::optional<qint64> type;
        qint64 atMs;
    };

    explicit FakeSite(engine::Clock& clock) : clock_(clock) {}

    QList<QList<JackpotValue>> answers;
    QList<Asked> asked;
    test_doubles::ReplyGate gate;
    bool failNext = false;

    JackpotCounter::Request request()
    {
        return [this](std::optional<qint64> id, std::optional<qint64> type) { return answer(id, type); };
    }

private:
    QCoro::Task<QList<JackpotValue>> answer(std::optional<qint64> id, std::optional<qint64> type)
    {
        asked.append({id, type, clock_.nowMs()});
        co_await gate.pass();
        QList<JackpotValue> next = answers.isEmpty() ? QList<JackpotValue>() : answers.takeFirst();
        if (failNext) {
            failNext = false;
            throw std::runtime_error("site down");
        }
        co_return next;
    }

    engine::Clock& clock_;
};

}  // namespace

Q_DECLARE_METATYPE(kit::JackpotCounter::Settings)

class TstJackpotCounter : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_doubles::ManualClock> clock_;
    std::unique_ptr<FakeSite> site_;

    std::unique_ptr<JackpotCounter> make(JackpotCounter::Settings settings)
    {
        return std::make_unique<JackpotCounter>(std::move(settings), site_->request(), *clock_);
    }
    QList<qint64> requestTimes() const
    {
        QList<qint64> out;
        for (const FakeSite::Asked& a : site_->asked)
            out.append(a.atMs);
        return out;
    }

private slots:
    void init()
    {
        clock_ = std::make_unique<test_doubles::ManualClock>();
        site_ = std::make_unique<FakeSite>(*clock_);
        GameManager::instance().inGame = false;
    }
    void cleanup()
    {
        GameManager::instance().inGame = false;
        site_.reset();
        clock_.reset();
    }

    void requestsFollowTheCycle_data()
    {
        QTest::addColumn<JackpotCounter::Settings>("settings");
        QTest::addColumn<qint64>("first");  // ms after creation
        QTest::addColumn<qint64>("cycle");  // ms from a reply to the next request
        QTest::newRow("grid banner: at once, then 95 s") << JackpotCounter::Settings::banner(7, 1000) << qint64(0) << qint64(95'000);
        QTest::newRow("hot-games tab: after 1 s, then 105 s")
            << JackpotCounter::Settings::counter(7, false, false) << qint64(1'000) << qint64(105'000);
        QTest::newRow("log-in jackpot row: at once, then 105 s")
            << JackpotCounter::Settings::counter(7, true, false, std::nullopt, 2) << qint64(0) << qint64(105'000);
        QTest::newRow("fast counter, not a banner: after 1 s, then 95 s")
            << JackpotCounter::Settings::counter(7, false, true) << qint64(1'000) << qint64(95'000);
        QTest::newRow("Malaysia ticker: at once, then 30 s") << JackpotCounter::Settings::ticker() << qint64(0) << qint64(30'000);
    }
    void requestsFollowTheCycle()
    {
        QFETCH(JackpotCounter::Settings, settings);
        QFETCH(qint64, first);
        QFETCH(qint64, cycle);
        auto counter = make(settings);
        QVERIFY(site_->asked.isEmpty());  // nothing is asked while the counter is being made
        if (first > 0) {
            clock_->advance(first - 1);
            QVERIFY(site_->asked.isEmpty());
        }
        clock_->advance(first > 0 ? 1 : 0);
        QCOMPARE(requestTimes(), QList<qint64>{first});
        clock_->advance(cycle - 1);
        QCOMPARE(site_->asked.size(), 1);
        clock_->advance(1);
        clock_->advance(cycle);
        QCOMPARE(requestTimes(), (QList<qint64>{first, first + cycle, first + 2 * cycle}));
        // The counter asks for its own platform with its type; the ticker for every platform.
        QCOMPARE(site_->asked.first().platformId, settings.platformId);
        QCOMPARE(site_->asked.first().type, settings.jpDetailType);
    }

    // The next request waits for the reply: a slow site never has two requests in flight.
    void theCycleRunsFromTheReply()
    {
        site_->gate.closed = true;
        auto counter = make(JackpotCounter::Settings::banner(7, 1000));
        clock_->advance(0);
        clock_->advance(300'000);
        QCOMPARE(site_->asked.size(), 1);
        site_->gate.closed = false;
        site_->gate.release();
        clock_->advance(94'999);
        QCOMPARE(site_->asked.size(), 1);
        clock_->advance(1);
        QCOMPARE(requestTimes(), (QList<qint64>{0, 395'000}));
    }

    void firstCountStartsBelowTheFigure_data()
    {
        QTest::addColumn<JackpotCounter::Settings>("settings");
        QTest::addColumn<double>("figure");
        QTest::addColumn<double>("from");
        QTest::newRow("a banner of 1000 counts from 980") << JackpotCounter::Settings::banner(7, 1000) << 1500.0 << 980.0;
        QTest::newRow("no start value counts from 98") << JackpotCounter::Settings::counter(7, false, false) << 1500.0 << 98.0;
        QTest::newRow("the ticker counts from 98 % of the figure") << JackpotCounter::Settings::ticker() << 500.0 << 490.0;
        QTest::newRow("a ticker's first 100 counts from 98") << JackpotCounter::Settings::ticker() << 100.0 << 98.0;
        QTest::newRow("nothing counts down to zero") << JackpotCounter::Settings::banner(7, 1000) << 0.0 << 0.0;
    }
    void firstCountStartsBelowTheFigure()
    {
        QFETCH(JackpotCounter::Settings, settings);
        QFETCH(double, figure);
        QFETCH(double, from);
        site_->answers = {{value(7, figure, QStringLiteral("jili"))}};
        auto counter = make(settings);
        QVERIFY(!counter->hasFigure());
        clock_->advance(settings.firstDelayMs);
        QVERIFY(counter->hasFigure());
        QCOMPARE(counter->figure(), from);
        clock_->advance(7'500);
        QCOMPARE(counter->figure(), (from + figure) / 2);
        clock_->advance(7'500);
        QCOMPARE(counter->figure(), figure);
        QVERIFY(!counter->isCounting());
    }

    // The Malaysia ticker: a first figure of 500 counts from 490, the next one (520, half a
    // minute later) from 500; an exact 100.0 on the way is a figure, not a "not shown yet" mark.
    void laterCountsStartFromTheLastFigure()
    {
        site_->answers = {{value(1, 500, QStringLiteral("jili"))},
                          {value(1, 520, QStringLiteral("jili"))},
                          {value(1, 100, QStringLiteral("jili"))},
                          {value(1, 130, QStringLiteral("jili"))}};
        auto counter = make(JackpotCounter::Settings::ticker());
        clock_->advance(0);
        QCOMPARE(counter->figure(), 490.0);
        clock_->advance(15'000);
        QCOMPARE(counter->figure(), 500.0);
        clock_->advance(15'000);
        QCOMPARE(site_->asked.size(), 2);
        QCOMPARE(counter->figure(), 500.0);
        clock_->advance(15'000);
        QCOMPARE(counter->figure(), 520.0);
        clock_->advance(15'000);  // 520 -> 100
        clock_->advance(30'000);  // 100 -> 130
        QCOMPARE(site_->asked.size(), 4);
        QCOMPARE(counter->figure(), 100.0);
        clock_->advance(15'000);
        QCOMPARE(counter->figure(), 130.0);
    }

    void textOfTheFigure_data()
    {
        QTest::addColumn<bool>("banner");
        QTest::addColumn<QString>("text");
        QTest::newRow("counter") << false << "JACKPOT 1,234.57";
        QTest::newRow("banner") << true << "1,234.57";
    }
    void textOfTheFigure()
    {
        QFETCH(bool, banner);
        QFETCH(QString, text);
        site_->answers = {{value(7, 1234.567)}};
        auto counter = make(JackpotCounter::Settings::counter(7, banner, true));
        clock_->advance(1'000 + 15'000);
        QCOMPARE(counter->text(), text);
        QCOMPARE(counter->digits(), QStringLiteral("1,234.57"));
    }

    // Frames are told while a count runs and stop with it: a resting counter keeps only its
    // refresh timer.
    void framesRunOnlyWhileCounting()
    {
        site_->answers = {{value(7, 2000)}};
        auto counter = make(JackpotCounter::Settings::banner(7, 1000));
        QSignalSpy changes(counter.get(), &JackpotCounter::figureChanged);
        clock_->advance(0);
        clock_->advance(1'000);
        QVERIFY(changes.size() > 10);
        clock_->advance(14'100);
        const qsizetype atTheEnd = changes.size();
        QCOMPARE(counter->figure(), 2000.0);
        clock_->advance(60'000);
        QCOMPARE(changes.size(), atTheEnd);
        QCOMPARE(clock_->activeTimers(), 1);
    }

    void aReplyWithoutTheFigureKeepsIt_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("another platform only") << "other";
        QTest::newRow("empty") << "empty";
        QTest::newRow("failed") << "failed";
    }
    void aReplyWithoutTheFigureKeepsIt()
    {
        QFETCH(QString, reply);
        site_->answers = {{value(7, 500)}, {}, {value(7, 700)}};
        if (reply == QLatin1String("other"))
            site_->answers[1] = {value(8, 900)};
        auto counter = make(JackpotCounter::Settings::banner(7, 500));
        clock_->advance(15'000);
        QCOMPARE(counter->figure(), 500.0);
        site_->failNext = reply == QLatin1String("failed");
        clock_->advance(95'000 - 15'000);
        QCOMPARE(site_->asked.size(), 2);
        QVERIFY(counter->hasFigure());
        QCOMPARE(counter->figure(), 500.0);
        QVERIFY(!counter->isCounting());
        // ... and the cycle goes on.
        clock_->advance(95'000);
        QCOMPARE(site_->asked.size(), 3);
        clock_->advance(15'000);
        QCOMPARE(counter->figure(), 700.0);
    }

    // A game opened meanwhile used to end the cycle for good: the figures stayed frozen after
    // the game was closed. Now the tick sends nothing and the next one asks again.
    void anOpenGameSkipsOneTickOnly_data()
    {
        QTest::addColumn<JackpotCounter::Settings>("settings");
        QTest::newRow("counter") << JackpotCounter::Settings::counter(7, false, false);
        QTest::newRow("ticker") << JackpotCounter::Settings::ticker();
    }
    void anOpenGameSkipsOneTickOnly()
    {
        QFETCH(JackpotCounter::Settings, settings);
        const qint64 cycle = settings.restMs + settings.pauseMs;
        auto counter = make(settings);
        clock_->advance(settings.firstDelayMs);
        QCOMPARE(site_->asked.size(), 1);
        GameManager::instance().inGame = true;
        clock_->advance(cycle);
        QCOMPARE(site_->asked.size(), 1);
        GameManager::instance().inGame = false;
        clock_->advance(cycle);
        QCOMPARE(site_->asked.size(), 2);
    }

    void nothingRunsAfterTheCounterIsGone()
    {
        auto counter = make(JackpotCounter::Settings::counter(7, false, false));
        counter.reset();
        clock_->advance(600'000);
        QVERIFY(site_->asked.isEmpty());
        QCOMPARE(clock_->activeTimers(), 0);
    }

    // The answer of a request that was on its way when the counter went changes nothing and
    // starts no further cycle.
    void aLateAnswerAfterTheCounterIsGoneIsDropped()
    {
        site_->gate.closed = true;
        site_->answers = {{value(7, 500)}};
        auto counter = make(JackpotCounter::Settings::banner(7, 100));
        clock_->advance(0);
        QCOMPARE(site_->asked.size(), 1);
        counter.reset();
        site_->gate.release();
        clock_->advance(600'000);
        QCOMPARE(site_->asked.size(), 1);
        QCOMPARE(clock_->activeTimers(), 0);
    }

    // The grid moved to another platform while the figure was on its way: the old platform's
    // figure is not shown under the new one, and the next request asks for the new one.
    void anAnswerForALeftPlatformIsDropped()
    {
        site_->gate.closed = true;
        site_->answers = {{value(7, 500), value(8, 900)}};
        auto counter = make(JackpotCounter::Settings::banner(7, 100));
        clock_->advance(0);
        counter->setPlatformId(8);
        site_->gate.release();
        QVERIFY(!counter->hasFigure());
        QCOMPARE(counter->platformId(), std::optional<qint64>(8));
        site_->gate.closed = false;
        site_->answers = {{value(8, 900)}};
        clock_->advance(95'000);
        QCOMPARE(site_->asked.size(), 2);
        QCOMPARE(site_->asked.last().platformId, std::optional<qint64>(8));
        clock_->advance(15'000);
        QCOMPARE(counter->figure(), 900.0);
    }

    void tickerTurnsThroughTheProviders()
    {
        const QList<JackpotValue> all{value(1, 500, QStringLiteral("jili")), value(2, 300, QStringLiteral("fc")),
                                      value(3, 800, QStringLiteral("jdb"))};
        site_->answers = {all, all, all, all};
        auto counter = make(JackpotCounter::Settings::ticker());
        QSignalSpy providerChanges(counter.get(), &JackpotCounter::providerChanged);
        clock_->advance(0);
        QCOMPARE(counter->providers(), (QList<GameMaker>{GameMaker::jili, GameMaker::fc, GameMaker::jdb}));
        QCOMPARE(counter->provider(), GameMaker::jili);
        QCOMPARE(counter->platformId(), std::optional<qint64>(1));
        clock_->advance(5'000);

        // A tap asks at once and counts the next provider from 98 % of its figure.
        counter->showNextProvider();
        QVERIFY(!counter->hasFigure());
        clock_->advance(0);
        QCOMPARE(site_->asked.size(), 2);
        QCOMPARE(counter->provider(), GameMaker::fc);
        QCOMPARE(counter->platformId(), std::optional<qint64>(2));
        QCOMPARE(counter->figure(), 294.0);

        counter->showNextProvider();
        clock_->advance(0);
        QCOMPARE(counter->provider(), GameMaker::jdb);
        // After the last provider, the first again.
        counter->showNextProvider();
        clock_->advance(0);
        QCOMPARE(counter->provider(), GameMaker::jili);
        QCOMPARE(counter->figure(), 490.0);
        QCOMPARE(site_->asked.size(), 4);
        QVERIFY(providerChanges.size() >= 4);
        // One cycle runs on, from the last answer.
        clock_->advance(30'000);
        QCOMPARE(site_->asked.size(), 5);
    }

    // A tap while the answer is on its way sends no second request: that answer covers every
    // provider and shows the new one.
    void aTapWhileAskingWaitsForTheAnswer()
    {
        const QList<JackpotValue> all{value(1, 500, QStringLiteral("jili")), value(2, 300, QStringLiteral("fc"))};
        site_->answers = {all, all};
        auto counter = make(JackpotCounter::Settings::ticker());
        clock_->advance(0);
        site_->gate.closed = true;
        clock_->advance(30'000);
        QCOMPARE(site_->asked.size(), 2);
        counter->showNextProvider();
        clock_->advance(0);
        QCOMPARE(site_->asked.size(), 2);
        site_->gate.closed = false;
        site_->gate.release();
        QCOMPARE(counter->provider(), GameMaker::fc);
        QCOMPARE(counter->figure(), 294.0);
        clock_->advance(29'999);
        QCOMPARE(site_->asked.size(), 2);
        clock_->advance(1);
        QCOMPARE(site_->asked.size(), 3);
    }

    // Before any provider is known a tap has nothing to move to.
    void aTapWithoutProvidersDoesNothing()
    {
        auto counter = make(JackpotCounter::Settings::ticker());
        clock_->advance(0);
        QCOMPARE(site_->asked.size(), 1);
        counter->showNextProvider();
        clock_->advance(0);
        QCOMPARE(site_->asked.size(), 1);
        QCOMPARE(counter->provider(), GameMaker::unknown);
        // The providers come with the first answer that names any.
        site_->answers = {{value(1, 50, QStringLiteral("jili")), value(2, 60, QStringLiteral("fc"))}};
        clock_->advance(30'000);
        QCOMPARE(counter->providers().size(), 2);
    }

    // An entry without a platform id stands for platform 1; a shorter answer than the provider
    // list keeps the figure.
    void tickerEntriesWithoutIdsOrPastTheEnd()
    {
        site_->answers = {{value(std::nullopt, 10, QStringLiteral("jili")), value(1, 700, QStringLiteral("fc"))},
                          {value(1, 40, QStringLiteral("jili"))},
                          {}};
        auto counter = make(JackpotCounter::Settings::ticker());
        clock_->advance(0);
        QCOMPARE(counter->platformId(), std::optional<qint64>(1));
        clock_->advance(15'000);
        QCOMPARE(counter->figure(), 700.0);
        counter->showNextProvider();
        clock_->advance(0);  // the answer holds nothing at position 1
        QCOMPARE(site_->asked.size(), 2);
        QCOMPARE(counter->provider(), GameMaker::fc);
        QVERIFY(!counter->hasFigure());
    }
};

QTEST_GUILESS_MAIN(TstJackpotCounter)
#include "tst_jackpot_counter.moc"
