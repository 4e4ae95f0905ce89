// Every picture the code names exists among the application's assets, and the drawings render.
#include "engine/assets.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {

// Stops the whole program when the variable is unset or empty: with an empty directory the
// searches below would start at "/src" and "/assets" in the root of the file system.
QString sourceDir()
{
    const QString dir = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
    if (dir.isEmpty())
        qFatal("PELLORIN_SOURCE_DIR must point at the source tree");
    return dir;
}

// The source with its comments blanked out (newlines kept, so line numbers hold): a path in a
// comment is an example, not a picture the code loads. String, character and raw string
// literals are kept whole, so a "//" inside one does not start a comment.
QString withoutComments(const QString& text)
{
    // The scan reads `text` and writes only to this copy. Both keep the same length, so an index
    // means the same place in each.
    QString out = text;
    const qsizetype n = text.size();
    // Blanks the half-open range from `from` up to, but not including, `to`.
    auto blank = [&out](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            if (out[k] != QLatin1Char('\n'))
                out[k] = QLatin1Char(' ');
        }
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            if (end < 0)
                end = n;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"')
                   && (i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == QLatin1Char('_')))) {
            // This branch must come before the plain quote one, which would end the literal at the
            // first quote inside it. The check on the character before R keeps an identifier that
            // ends in R from counting as a raw string prefix.
            const qsizetype open = text.indexOf(QLatin1Char('('), i + 2);
            if (open < 0)
                return out;
            // The delimiter is what stands between the quote and the parenthesis: R"x(a")x" has
            // the delimiter x and ends at )x", so the quote after a does not end it.
            const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = text.indexOf(close, open + 1);
            i = end < 0 ? n : end + close.size();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not close the
            // literal. A newline stops the scan, so an unpaired quote cannot swallow the lines
            // after it.
            while (j < n && text[j] != c && text[j] != QLatin1Char('\n'))
                j += text[j] == QLatin1Char('\\') ? 2 : 1;
            // This can pass the end of the text when the literal is not closed; the outer loop's
            // condition then ends the scan.
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// "assets/…" or ":/assets/…" literals naming a picture file, outside comments.
QMap<QString, QString> picturePathsInSources()
{
    // The optional ":/" lies outside the captured group, so both ways of writing a path give the
    // same key. The quotes on both sides mean that only a literal that is a path as a whole
    // matches; one with a placeholder such as %1 does not, as % is not among the allowed
    // characters.
    static const QRegularExpression literal(
        QStringLiteral("\"(?::/)?(assets/[A-Za-z0-9_./@-]+\\.(?:png|jpg|jpeg|gif|svg|webp))\""));
    QMap<QString, QString> paths;  // path -> first place used
    QDirIterator it(sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = withoutComments(QString::fromUtf8(f.readAll()));
        auto m = literal.globalMatch(text);
        while (m.hasNext()) {
            const auto match = m.next();
            const QString path = match.captured(1);
            if (!paths.contains(path)) {
                const int line = int(text.left(match.capturedStart()).count('\n')) + 1;
                paths.insert(path, QDir(sourceDir()).relativeFilePath(file) + ":" + QString::number(line));
            }
        }
    }
    return paths;
}

}  // namespace

// Two of the tests compare the source tree with the built-in assets, by the paths named in the
// code and by the SVG files. The others check the comment stripper those paths depend on, the
// decoding of the shipped pictures, and the forms a path may take.
class TestAssetPaths : public QObject {
    Q_OBJECT
private slots:
    void everyPictureNamedInTheCodeExists()
    {
        const auto paths = picturePathsInSources();
        // Without this a wrong directory would give an empty map, and the loop below would pass
        // having checked nothing.
        QVERIFY2(!paths.isEmpty(), "no picture paths found; is PELLORIN_SOURCE_DIR right?");
        QStringList missing;
        for (auto it = paths.begin(); it != paths.end(); ++it) {
            if (!engine::assets::exists(it.key()))
                missing << it.key() + " (named at " + it.value() + ")";
        }
        QVERIFY2(missing.isEmpty(), qPrintable("pictures without an image:\n" + missing.join('\n')));
    }

    // The check itself: comments drop out, literals stay, whatever they hold.
    void commentsAreNotCode_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        const auto spaces = [](int n) { return QString(n, QLatin1Char(' ')); };
        // The 17 spaces stand for the two slashes, one blank and the 14 characters of the quoted
        // path.
        QTest::newRow("line comment") << "a; // \"assets/x.png\"\nb;" << "a; " + spaces(17) + "\nb;";
        QTest::newRow("block comment keeps lines")
            << "/* x\n\"assets/y.png\" */c" << spaces(4) + "\n" + spaces(17) + "c";
        QTest::newRow("slashes in a string") << "u(\"http://h/assets/z.png\");" << "u(\"http://h/assets/z.png\");";
        // If the escaped quote closed the string, the slashes after it would be taken for a
        // comment.
        QTest::newRow("escaped quote in a string") << "s(\"\\\"//\"); // c" << "s(\"\\\"//\"); " + spaces(4);
        // Read as a plain string, this would end at the inner quote, and the last quote would open
        // another string that hides the real comment.
        QTest::newRow("raw string") << "r(R\"(//\")\"); // c" << "r(R\"(//\")\"); " + spaces(4);
        // If the quote in the character literal opened a string, that string would run on to the
        // quote before c, and the comment's slashes would be kept.
        QTest::newRow("quote character") << "q('\"'); // \"c\"" << "q('\"'); " + spaces(6);
    }
    void commentsAreNotCode()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(withoutComments(source), expected);
    }

    void everyShippedPictureLoads()
    {
        QStringList broken;
        QDirIterator it(":/assets", {"*.png", "*.jpg", "*.gif"}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            ++count;
            if (QImage(path).isNull())
                broken << path;
        }
        // If the assets were not built into the program, the iterator would visit nothing and the
        // list of broken pictures would be empty.
        QVERIFY(count > 0);
        QVERIFY2(broken.isEmpty(), qPrintable("pictures that do not load:\n" + broken.join('\n')));
    }

    void drawingsAreRenderedUnderThePngName()
    {
        // Every SVG source under assets/ is shipped as a PNG of the same name (its "@2x" mark
        // dropped), so the code can name the PNG.
        QStringList missing;
        QDirIterator it(sourceDir() + "/assets", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString rel = QDir(sourceDir()).relativeFilePath(it.next());
            rel.chop(4);
            rel.remove(QRegularExpression("@[0-9]+x$"));
            if (!engine::assets::exists(rel + ".png"))
                missing << rel + ".png";
        }
        QVERIFY2(missing.isEmpty(), qPrintable("drawings not rendered:\n" + missing.join('\n')));
    }

    void pathForms()
    {
        // A bare asset path gains the ":/" prefix, one that already has it is not given a second,
        // and an absolute file path passes through unchanged.
        QCOMPARE(engine::assets::resourcePath("assets/menu/close.png"), QStringLiteral(":/assets/menu/close.png"));
        QCOMPARE(engine::assets::resourcePath(":/assets/menu/close.png"), QStringLiteral(":/assets/menu/close.png"));
        QCOMPARE(engine::assets::resourcePath("/tmp/x.png"), QStringLiteral("/tmp/x.png"));
        QVERIFY(engine::assets::pixmap("assets/no/such/picture.png").isNull());
    }
};

// The pixmap check needs a GUI application object, which a guiless test main would not create.
QTEST_MAIN(TestAssetPaths)
#include "tst_asset_paths.moc"
