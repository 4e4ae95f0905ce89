// The announcement bar: the site's text or the placeholder, read anew when the bar shows, and the
// scroller's motion: a speed that rises over the first second of each round, steady afterwards,
// a round as long as the text and its gap, and a frame timer that runs only while it shows.

#include "component/marquee/marquee_row.h"
#include "engine/localization.h"
#include "kit/marquee_text.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"

#include <QTest>

class TstMarquee : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init() { app = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { app.reset(); }

    void emptyTextScrollsThePlaceholder()
    {
        AuthManager::instance().setMarqueeText(QString());
        MarqueeRow row;
        QCOMPARE(row.shownText(), i18n("marqueePlaceholder"));
        QVERIFY(!row.shownText().isEmpty());
        QVERIFY(row.shownText() != QLatin1String("marqueePlaceholder"));
    }

    void siteTextIsReadWhenTheBarShows()
    {
        AuthManager::instance().setMarqueeText(QString());
        MarqueeRow row;
        // The home page loads the entries later and shows the bar again.
        AuthManager::instance().setMarqueeText(QStringLiteral("Deposit bonus 20% today"));
        row.show();
        QCOMPARE(row.shownText(), QStringLiteral("Deposit bonus 20% today"));
        QCOMPARE(row.height(), 30);
    }

    void motion_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("offset");
        // 30 px/s reached over 1 s: half of 30 covered in the first second.
        QTest::newRow("start") << 0 << 0.0;
        QTest::newRow("half a second") << 500 << 3.75;
        QTest::newRow("one second") << 1000 << 15.0;
        QTest::newRow("two seconds") << 2000 << 45.0;
        QTest::newRow("ten seconds") << 10000 << 285.0;
    }
    void motion()
    {
        QFETCH(int, ms);
        QFETCH(double, offset);
        const kit::MarqueeText::Settings settings;  // 30 px/s, ramp 1 s
        QCOMPARE(kit::MarqueeText::offsetAt(ms, settings), offset);
    }

    void aRoundCoversTheTextAndTheGap()
    {
        const kit::MarqueeText::Settings settings;
        // 300 px: 15 px during the ramp, then 285 px at 30 px/s.
        QCOMPARE(kit::MarqueeText::roundMs(300, settings), 10500);
        QVERIFY(qAbs(kit::MarqueeText::offsetAt(kit::MarqueeText::roundMs(300, settings), settings) - 300) < 0.05);
        // A round shorter than the ramp's share.
        QCOMPARE(kit::MarqueeText::roundMs(7.5, settings), 708);
    }

    void eachRoundStartsSlowAgain()
    {
        kit::MarqueeText text({.fontSize = 12}, {});
        text.setText(QStringLiteral("Welcome"));
        const qreal round = text.textWidth() + text.settings().gap;
        const qint64 period = kit::MarqueeText::roundMs(round, text.settings());
        text.advanceTo(period + 500);
        QCOMPARE(text.offset(), 3.75);
    }

    // Fault: the scroll timer ran on after its bar was hidden or gone.
    void framesRunOnlyWhileShown()
    {
        auto* row = new MarqueeRow;
        row->resize(390, 30);
        QVERIFY(!row->scroller()->isRunning());
        row->show();
        QVERIFY(row->scroller()->isRunning());
        const qreal before = row->scroller()->offset();
        QTRY_VERIFY(row->scroller()->offset() > before);
        row->hide();
        QVERIFY(!row->scroller()->isRunning());
        QPointer<kit::MarqueeText> scroller = row->scroller();
        delete row;
        QVERIFY(!scroller);
    }
};

QTEST_MAIN(TstMarquee)
#include "tst_marquee.moc"
