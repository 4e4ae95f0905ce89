// Every picture the code names exists among the application's assets, and the drawings render.
#include "engine/assets.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {

QString sourceDir()
{
    const QString dir = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
    if (dir.isEmpty())
        qFatal("PELLORIN_SOURCE_DIR must point at the source tree");
    return dir;
}

// "assets/…" or ":/assets/…" literals naming a picture file.
QMap<QString, QString> picturePathsInSources()
{
    static const QRegularExpression literal(
        QStringLiteral("\"(?::/)?(assets/[A-Za-z0-9_./@-]+\\.(?:png|jpg|jpeg|gif|svg|webp))\""));
    QMap<QString, QString> paths;  // path -> first place used
    QDirIterator it(sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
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

class TestAssetPaths : public QObject {
    Q_OBJECT
private slots:
    void everyPictureNamedInTheCodeExists()
    {
        const auto paths = picturePathsInSources();
        QVERIFY2(!paths.isEmpty(), "no picture paths found; is PELLORIN_SOURCE_DIR right?");
        QStringList missing;
        for (auto it = paths.begin(); it != paths.end(); ++it) {
            if (!engine::assets::exists(it.key()))
                missing << it.key() + " (named at " + it.value() + ")";
        }
        QVERIFY2(missing.isEmpty(), qPrintable("pictures without an image:\n" + missing.join('\n')));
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
        QCOMPARE(engine::assets::resourcePath("assets/menu/close.png"), QStringLiteral(":/assets/menu/close.png"));
        QCOMPARE(engine::assets::resourcePath(":/assets/menu/close.png"), QStringLiteral(":/assets/menu/close.png"));
        QCOMPARE(engine::assets::resourcePath("/tmp/x.png"), QStringLiteral("/tmp/x.png"));
        QVERIFY(engine::assets::pixmap("assets/no/such/picture.png").isNull());
    }
};

QTEST_MAIN(TestAssetPaths)
#include "tst_asset_paths.moc"
