// Text held to a number of lines of a width: broken between words, and inside a word too long for
// a line, the last line cut with an ellipsis when the text goes on.

#include "kit/lines_label.h"

#include <QFontMetrics>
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
        QTest::newRow("a word too long") << "Microgaming" << "Microgam" << 2 << QStringList{} << false;
        QTest::newRow("too long for two lines") << "Microgaming Slots Live" << "Microgam" << 2 << QStringList{} << true;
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
        QCOMPARE(out.last().endsWith(QChar(0x2026)), cut);
        // Nothing is lost but what the ellipsis stands for.
        if (!cut)
            QCOMPARE(out.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
    }

    // The label writes its text at the width the layout gives it, and says how high that is.
    void theLabelFollowsItsWidth()
    {
        kit::LinesLabel label(QStringLiteral("Microgaming"), 2);
        label.setFont(font());
        label.show();
        const int lineHeight = label.fontMetrics().lineSpacing();
        label.resize(advance(QStringLiteral("Microgaming")) + 10, lineHeight);
        QCOMPARE(label.text(), QStringLiteral("Microgaming"));
        QCOMPARE(label.heightForWidth(label.width()), lineHeight);
        label.resize(advance(QStringLiteral("Microgam")), 2 * lineHeight);
        QCOMPARE(label.text().count(QLatin1Char('\n')), 1);
        QCOMPARE(label.heightForWidth(label.width()), 2 * lineHeight);
        QCOMPARE(label.fullText(), QStringLiteral("Microgaming"));
        // A label that cannot be narrower than a letter asks for no more.
        QVERIFY(label.minimumSizeHint().width() < advance(QStringLiteral("Microgam")));
    }
};

QTEST_MAIN(TstLinesLabel)
#include "tst_lines_label.moc"
