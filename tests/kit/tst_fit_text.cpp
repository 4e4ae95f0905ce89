// Text fitted to a box the layout fixes: it keeps its size while it fits and shrinks just enough
// when it does not.

#include "kit/fit_text.h"

#include <QFontMetricsF>
#include <QTest>

namespace {

QFont sized(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

qreal widthAt(int pixels, const QString& text)
{
    return QFontMetricsF(sized(pixels)).horizontalAdvance(text);
}

}  // namespace

class TstFitText : public QObject {
    Q_OBJECT

private slots:
    void fitsTheWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("share");  // of the text's width at full size
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("room to spare") << QStringLiteral("123.45") << 2.0 << false;
        QTest::newRow("just the room") << QStringLiteral("123.45") << 1.0 << false;
        QTest::newRow("half the room") << QStringLiteral("1,234,567.89") << 0.5 << true;
        QTest::newRow("a little short") << QStringLiteral("1,234,567.89") << 0.9 << true;
    }
    void fitsTheWidth()
    {
        QFETCH(QString, text);
        QFETCH(qreal, share);
        QFETCH(bool, shrinks);
        const auto measure = [&text](int size) { return widthAt(size, text); };
        const qreal width = share * measure(34);
        const int size = kit::fittedPixelSize(34, width, measure);
        QCOMPARE(size < 34, shrinks);
        QVERIFY(measure(size) <= width);
        if (shrinks)
            QVERIFY(measure(size + 1) > width);  // just enough: a pixel more would not fit
    }

    void neverBelowTheLeastNorWithoutRoom()
    {
        const auto measure = [](int size) { return widthAt(size, QStringLiteral("12,345")); };
        QCOMPARE(kit::fittedPixelSize(34, 3, measure, 12), 12);
        QCOMPARE(kit::fittedPixelSize(34, 0, measure), 34);
    }

    // A counting figure drops trailing zeros ("1,209,932.5" between "1,209,932.49" and
    // "1,209,932.51"): fitted to its own text its size jumped up and down while it counted.
    void theWidestFigureHasEveryDecimal_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("shape");  // 9: the widest digit
        QTest::newRow("two places") << QStringLiteral("1,209,932.49") << QStringLiteral("9,999,999.99");
        QTest::newRow("one place") << QStringLiteral("1,209,932.5") << QStringLiteral("9,999,999.99");
        QTest::newRow("whole") << QStringLiteral("500") << QStringLiteral("999.99");
    }
    void theWidestFigureHasEveryDecimal()
    {
        QFETCH(QString, figure);
        QFETCH(QString, shape);
        const QFont font = sized(20);
        const QString widest = kit::widestFigure(font, figure);
        QCOMPARE(QString(widest).replace(widest.at(0), QLatin1Char('9')), shape);
        QVERIFY(widthAt(20, widest) >= widthAt(20, figure));
    }

    // A counter asks at every frame: the answer is kept by the figure's places, and must still
    // follow a figure that gains a place and a room that changes.
    void aCountingFigureFollowsItsPlacesAndRoom()
    {
        const auto fitted = [](const QString& figure, qreal width) {
            return kit::fittedFigureSize(figure, 34, width, &sized, 8);
        };
        const qreal room = widthAt(34, kit::widestFigure(sized(34), QStringLiteral("999,999.99")));
        QCOMPARE(fitted(QStringLiteral("123,456.78"), room), 34);
        QCOMPARE(fitted(QStringLiteral("987,654.3"), room), 34);
        const int gained = fitted(QStringLiteral("1,234,567.89"), room);
        QVERIFY(gained < 34);
        QCOMPARE(gained, kit::fittedPixelSize(34, room, [](int size) {
            return widthAt(size, kit::widestFigure(sized(size), QStringLiteral("1,234,567.89")));
        }, 8));
        QVERIFY(fitted(QStringLiteral("1,234,567.89"), room / 2) < gained);
        QCOMPARE(fitted(QStringLiteral("1,234,567.89"), 3 * room), 34);
    }
};

QTEST_MAIN(TstFitText)
#include "tst_fit_text.moc"
