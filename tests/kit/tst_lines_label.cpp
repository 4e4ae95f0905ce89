// Text held to a number of lines of a width: broken between words only, never inside one ("Microgami
// / ng" in a narrow wallet card); a smaller size where the words do not go in whole, and an
// ellipsis only where they do not go in even at the least size.

#include "kit/lines_label.h"

#include <QFontMetrics>
#include <QtMath>
#include <QTest>

namespace {

QFont font()
{
    QFont f;
    f.setPixelSize(12);
    return f;
}

int advance(const QString& text) { return QFontMetrics(font()).horizontalAdvance(text); }

}  // namespace

class TstLinesLabel : public QObject {
    Q_OBJECT

private slots:
    void linesWithin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("room");  // the width is that of this text
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");  // empty: checked by shape only
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << "PG Soft" << "PG Soft plus" << 2 << QStringList{"PG Soft"} << false;
        QTest::newRow("between words") << "Pragmatic Play" << "Pragmatic" << 2 << QStringList{"Pragmatic", "Play"} << false;
        QTest::newRow("a word too long") << "Microgaming" << "Microgam" << 2 << QStringList{} << true;
        QTest::newRow("too long for two lines") << "Microgaming Slots Live" << "Microgam" << 2 << QStringList{} << true;
        QTest::newRow("three words in two lines") << "Dream Gaming Live" << "Dream Gaming" << 2
                                                  << QStringList{"Dream Gaming", "Live"} << false;
        QTest::newRow("one line, cut") << "Pragmatic Play" << "Pragmatic" << 1 << QStringList{} << true;
        QTest::newRow("no width") << "Pragmatic Play" << "" << 2 << QStringList{"Pragmatic Play"} << false;
    }
    void linesWithin()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QFETCH(bool, cut);
        const int width = advance(room);
        const QStringList out = kit::linesWithin(text, font(), width, maxLines).split(QLatin1Char('\n'));
        if (!lines.isEmpty())
            QCOMPARE(out, lines);
        if (width == 0)
            return;
        QVERIFY(out.size() <= maxLines);
        for (const QString& line : out)
            QVERIFY2(advance(line) <= width, qPrintable(line));
        QCOMPARE(out.join(QString()).contains(QChar(0x2026)), cut);
        // Nothing is lost but what the ellipsis stands for.
        if (!cut)
            QCOMPARE(out.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
    }

    // A word too long for the width is written smaller, whole on its line; a text that goes in
    // at its size keeps it; the size never goes below the least.
    void theFontShrinksBeforeAnyCut()
    {
        const int narrow = advance(QStringLiteral("Microgami"));
        const QFont smaller = kit::fittingFont(QStringLiteral("Microgaming"), font(), narrow, 2);
        QVERIFY(smaller.pixelSize() < font().pixelSize());
        QVERIFY(kit::fitsWithin(QStringLiteral("Microgaming"), smaller, narrow, 2));
        QCOMPARE(kit::linesWithin(QStringLiteral("Microgaming"), smaller, narrow, 2), QStringLiteral("Microgaming"));
        QCOMPARE(kit::fittingFont(QStringLiteral("Pragmatic Play"), font(), advance(QStringLiteral("Pragmatic")), 2),
                 font());
        const QFont least = kit::fittingFont(QStringLiteral("Microgaming"), font(), advance(QStringLiteral("Mic")), 2);
        QCOMPARE(least.pixelSize(), qCeil(font().pixelSize() * kit::kLeastTextScale));
    }

    // The label writes its text at the width the layout gives it, and says how high that is.
    void theLabelFollowsItsWidth()
    {
        kit::LinesLabel label(QStringLiteral("Microgaming"), 2);
        label.setFont(font());
        label.show();
        const int lineHeight = QFontMetrics(font()).lineSpacing();
        label.resize(advance(QStringLiteral("Microgaming")) + 10, lineHeight);
        QCOMPARE(label.text(), QStringLiteral("Microgaming"));
        QCOMPARE(label.font().pixelSize(), font().pixelSize());
        QCOMPARE(label.heightForWidth(label.width()), lineHeight);
        // Narrower: whole on one line, smaller, and one line high at that size.
        label.resize(advance(QStringLiteral("Microgami")), 2 * lineHeight);
        QCOMPARE(label.text(), QStringLiteral("Microgaming"));
        QVERIFY(label.font().pixelSize() < font().pixelSize());
        QCOMPARE(label.heightForWidth(label.width()), QFontMetrics(label.font()).lineSpacing());
        // Wide again: its own size again.
        label.resize(advance(QStringLiteral("Microgaming")) + 10, lineHeight);
        QCOMPARE(label.font().pixelSize(), font().pixelSize());
        // Two words go on two lines before the size gives way.
        label.setFullText(QStringLiteral("Pragmatic Play"));
        label.resize(advance(QStringLiteral("Pragmatic")) + 2, 2 * lineHeight);
        QCOMPARE(label.text(), QStringLiteral("Pragmatic\nPlay"));
        QCOMPARE(label.font().pixelSize(), font().pixelSize());
        QCOMPARE(label.fullText(), QStringLiteral("Pragmatic Play"));
        // A label that cannot be narrower than a letter asks for no more.
        QVERIFY(label.minimumSizeHint().width() < advance(QStringLiteral("Microgam")));
    }
};

QTEST_MAIN(TstLinesLabel)
#include "tst_lines_label.moc"
