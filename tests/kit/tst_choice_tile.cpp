// A deposit form's tile shows its title whole and readable: broken between words, smaller
// before it is cut, and never under the tick badge of the chosen tile ("Bank Transfe…" lay under
// the tick; "USDT (TRC20" lost its end at the tile's edge; "Online Payment" ran under the badge).

#include "kit/choice_tile.h"
#include "support/app_fixture.h"
#include "support/text_faults.h"

#include <QLabel>
#include <QTest>

namespace {

kit::ChoiceTile::Look look(int pictureGap)
{
    QLinearGradient frame(0, 0, 0, 1);
    frame.setCoordinateMode(QGradient::ObjectMode);
    frame.setColorAt(0, QColor(0xFA, 0xF1, 0x9F));
    frame.setColorAt(1, QColor(0xE7, 0xCA, 0x75));
    return {.fill = QColor(0xEE, 0xEE, 0xEE),
            .text = Qt::black,
            .titleSize = 12,
            .frameWidth = 6,
            .frame = frame,
            .pictureGap = pictureGap,
            .badgeSize = 30,
            .badgeTick = 18,
            .badge = QColor(0x19, 0xDE, 0x1F),
            .tick = Qt::white};
}

}  // namespace

class TstChoiceTile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test_doubles::installAll(); }
    void cleanupTestCase() { test_support::shutDown(); }

    void titleWholeBesideTheBadge_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pictureWidth");
        QTest::addColumn<int>("pictureGap");
        // The sizes of the Malaysia type tiles, the default type tiles and the default channel
        // tiles on a phone.
        for (const char* title : {"Bank Transfer", "Online Payment", "USDT (TRC20)", "Touch 'n Go eWallet",
                                  "Chuyển khoản ngân hàng", "FPX Online Banking"}) {
            QTest::addRow("%s, Malaysia type", title) << QString::fromUtf8(title) << QSize(120, 110) << 50 << 10;
            QTest::addRow("%s, default type", title) << QString::fromUtf8(title) << QSize(100, 100) << 30 << 6;
            QTest::addRow("%s, default channel", title) << QString::fromUtf8(title) << QSize(100, 110) << 80 << 6;
        }
    }
    void titleWholeBesideTheBadge()
    {
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(int, pictureWidth);
        QFETCH(int, pictureGap);
        const kit::ChoiceTile::Look tileLook = look(pictureGap);
        QWidget screen;
        screen.resize(size + QSize(20, 20));
        auto* tile = new kit::ChoiceTile(tileLook, title, QUrl(QStringLiteral("file:///nowhere.png")), size,
                                         pictureWidth, {}, &screen);
        tile->move(10, 10);
        tile->setChosen(true);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QStringList said;
        for (const test_support::TextFault& fault : test_support::textFaults(&screen))
            said << test_support::describe(fault);
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        // Whole: every word of the title is shown, none cut.
        auto* label = tile->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text().simplified(), title.simplified());
    }
};

QTEST_MAIN(TstChoiceTile)
#include "tst_choice_tile.moc"
