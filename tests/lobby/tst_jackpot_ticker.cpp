// The jackpot ticker of the home page against a scripted site, on a hand-moved clock: how its
// figure counts, how often it asks, what an open game does to its cycle, a tap on it, and that
// nothing is asked once it is gone.

#include "doubles/manual_clock.h"
#include "kit/paint.h"
#include "malaysia_app/lobby/ani_number.h"
#include "malaysia_app/style/my_style.h"
#include "services/game_manager.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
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

    // A count draws a new text at every frame, so the figure is laid out of each character's
    // outline and shadow made once. It must look as the text's own outline and shadow drawn
    // whole do (the stroke and the glyphs as one shape in the outline's colour, that shape
    // blurred and shifted under it), wherever the pen falls between pixels and at any density.
    void theFigureLooksAsTheWholeTextDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QPointF>("shift");  // of the figure's box
        QTest::newRow("grouped, whole pixels") << QStringLiteral("59,017.46") << 1.0 << QPointF(0, 0);
        QTest::newRow("grouped, between pixels") << QStringLiteral("1,234,567.89") << 1.0 << QPointF(0.37, 0.61);
        QTest::newRow("double density") << QStringLiteral("8,106.50") << 2.0 << QPointF(0.25, 0);
        QTest::newRow("a density of 1.5") << QStringLiteral("490") << 1.5 << QPointF(0.8, 0.3);
    }
    void theFigureLooksAsTheWholeTextDrawn()
    {
        QFETCH(QString, text);
        QFETCH(qreal, dpr);
        QFETCH(QPointF, shift);
        const auto& tk = myStyles().lobby.ticker;
        const QSize size(240, 60);
        const QRectF box = QRectF(20, 15, 200, 25).translated(shift);
        const auto canvas = [&] {
            QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(QColor(0x4a, 0x2c, 0x7a));  // the banner's purple
            return image;
        };
        QImage laid = canvas();
        {
            QPainter p(&laid);
            NumPainter().paint(p, box, text, tk.textSize, dpr);
        }
        QImage whole = canvas();
        {
            const QPainterPath path = NumPainter::textPath(box, text, tk.textSize);
            QPainterPathStroker stroker;
            stroker.setWidth(tk.strokeWidth);
            stroker.setJoinStyle(Qt::RoundJoin);
            const QPainterPath outline = stroker.createStroke(path).united(path);
            QPointF at;
            const QImage shadow = kit::blurredShadow(outline.translated(tk.shadowOffset, tk.shadowOffset), tk.shadow,
                                                     tk.shadowBlur, &at, dpr);
            QPainter p(&whole);
            p.setRenderHint(QPainter::Antialiasing);
            p.drawImage(at, shadow);
            p.fillPath(outline, tk.outline);
            p.fillPath(path, tk.fill);
        }
        int most = 0;
        qint64 sum = 0;
        for (int y = 0; y < laid.height(); ++y) {
            for (int x = 0; x < laid.width(); ++x) {
                const QRgb a = laid.pixel(x, y), b = whole.pixel(x, y);
                const int d = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
                most = qMax(most, d);
                sum += d;
            }
        }
        const double mean = double(sum) / (laid.width() * laid.height());
        QVERIFY2(most <= 40 && mean < 1.0, qPrintable(QStringLiteral("most %1, mean %2").arg(most).arg(mean)));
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
