// The jackpot ticker of the home page against a scripted site, on a hand-moved clock: how its
// figure counts, how often it asks, what an open game does to its cycle, a tap on it, and that
// nothing is asked once it is gone.

#include "doubles/manual_clock.h"
#include "malaysia_app/lobby/ani_number.h"
#include "services/game_manager.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using test_support::Reply;

namespace {

QJsonObject figure(qint64 platform, const QString& gm, double jackpot)
{
    return {{"game_platform_id", platform}, {"gm", gm}, {"jackpot", jackpot}};
}

Reply figures(double first, double second = 700)
{
    return Reply::envelope(QJsonArray{figure(1, "jili", first), figure(9, "pg", second)});
}

}  // namespace

class TstJackpotTicker : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;
    std::unique_ptr<test_doubles::ManualClock> clock;

    AniNumber* make()
    {
        auto* ticker = new AniNumber(kit::JackpotCounter::siteRequest(), *clock);
        ticker->resize(300, 35);
        return ticker;
    }
    int asked() const { return f->site.count("/Game/jackpot"); }
    // Requests the ticker has sent and not had answered: a tick that asks counts here at once.
    static int askingNow() { return test_support::requestsUnderWay(QStringLiteral("/Game/jackpot")); }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        f = std::make_unique<test_support::AppFixture>();
        clock = std::make_unique<test_doubles::ManualClock>();
        GameManager::instance().inGame = false;
    }
    void cleanup()
    {
        GameManager::instance().inGame = false;
        f.reset();
        clock.reset();
    }

    void countsFromNearTheFirstFigureThenFromTheLast()
    {
        f->site.answerOnce("/Game/jackpot", figures(500));
        f->site.answerOnce("/Game/jackpot", figures(520));
        std::unique_ptr<AniNumber> ticker(make());
        QCOMPARE(ticker->shownText(), QString());  // nothing until a figure has come
        clock->advance(0);
        QTRY_COMPARE(ticker->shownText(), QStringLiteral("490"));
        clock->advance(7500);
        QCOMPARE(ticker->shownText(), QStringLiteral("495"));
        clock->advance(7500);
        QCOMPARE(ticker->shownText(), QStringLiteral("500"));
        QCOMPARE(asked(), 1);
        clock->advance(14999);
        QCOMPARE(asked(), 1);
        clock->advance(1);  // about 30 s after the first
        QTRY_COMPARE(asked(), 2);
        QTRY_VERIFY(ticker->counter()->isCounting());
        QCOMPARE(ticker->shownText(), QStringLiteral("500"));
        clock->advance(15000);
        QCOMPARE(ticker->shownText(), QStringLiteral("520"));
    }

    // A tick that fell while a game was open used to end the cycle for good.
    void openGameSkipsATickButNotTheCycle()
    {
        f->site.answer("/Game/jackpot", figures(500));
        std::unique_ptr<AniNumber> ticker(make());
        clock->advance(0);
        QTRY_COMPARE(ticker->shownText(), QStringLiteral("490"));
        GameManager::instance().inGame = true;
        clock->advance(30000);
        QCOMPARE(askingNow(), 0);  // the tick sent nothing
        QCOMPARE(asked(), 1);
        GameManager::instance().inGame = false;
        clock->advance(30000);
        QTRY_COMPARE(asked(), 2);  // the next tick after the game asks again
    }

    void tapShowsTheNextProviderAndRoundAgain()
    {
        f->site.answer("/Game/jackpot", figures(500, 700));
        std::unique_ptr<AniNumber> ticker(make());
        clock->advance(0);
        QTRY_COMPARE(ticker->shownText(), QStringLiteral("490"));
        QCOMPARE(ticker->counter()->provider(), GameMaker::jili);
        QTest::mouseClick(ticker.get(), Qt::LeftButton);
        clock->advance(0);
        QTRY_COMPARE(ticker->shownText(), QStringLiteral("686"));  // from 98 % of its figure
        QCOMPARE(ticker->counter()->provider(), GameMaker::pg);
        QTest::mouseClick(ticker.get(), Qt::LeftButton);
        clock->advance(0);
        QTRY_COMPARE(ticker->counter()->provider(), GameMaker::jili);
        QTRY_COMPARE(ticker->shownText(), QStringLiteral("490"));
    }

    void tapWithoutProvidersDoesNothing()
    {
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{}));
        std::unique_ptr<AniNumber> ticker(make());
        clock->advance(0);
        QTRY_COMPARE(asked(), 1);
        QTRY_COMPARE(askingNow(), 0);
        QTest::mouseClick(ticker.get(), Qt::LeftButton);
        clock->advance(0);
        QCOMPARE(askingNow(), 0);
        QCOMPARE(asked(), 1);
        QCOMPARE(ticker->shownText(), QString());
    }

    void nothingIsAskedAfterTheTickerHasGone()
    {
        f->site.answer("/Game/jackpot", figures(500));
        std::unique_ptr<AniNumber> ticker(make());
        clock->advance(0);
        QTRY_COMPARE(asked(), 1);
        QTRY_VERIFY(!ticker->shownText().isEmpty());
        ticker.reset();
        QCOMPARE(clock->activeTimers(), 0);
        clock->advance(120000);
        QCOMPARE(askingNow(), 0);
        QCOMPARE(asked(), 1);
    }

    void bigFiguresAreGrouped()
    {
        f->site.answer("/Game/jackpot", figures(1234.567));
        std::unique_ptr<AniNumber> ticker(make());
        clock->advance(0);
        QTRY_VERIFY(ticker->counter()->isCounting());
        clock->advance(15000);
        QCOMPARE(ticker->shownText(), QStringLiteral("1,234.57"));
    }
};

QTEST_MAIN(TstJackpotTicker)
#include "tst_jackpot_ticker.moc"
