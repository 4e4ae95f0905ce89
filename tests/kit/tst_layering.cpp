// The layering of the source tree: the core (platform, engine, util, model, networking,
// services) and the screen kit include nothing from a layout's folder, so a layout can be
// replaced or left out without touching what it stands on. The kit may reach the two game
// screens every layout shares; the core may reach the kit only through its seam.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList layoutFolders{"malaysia_app", "component", "dialog", "pages", "template5_app"};
const QStringList coreFolders{"platform", "engine", "util", "model", "networking", "services"};

struct Rule {
    QString folder;           // whose files the rule reads
    QStringList forbidden;    // folders they may not include from
    QStringList exceptions;   // files of those folders they may include all the same
};

QList<Rule> rules()
{
    QList<Rule> out;
    for (const QString& core : coreFolders)
        out.append({core, layoutFolders + QStringList{"kit"}, {"kit/layout_kit.h", "kit/style.h"}});
    out.append({"kit", layoutFolders, {"pages/game_page.h", "dialog/forward_hint_dialog.h"}});
    return out;
}

// The file an include names, relative to the source root: includes are written from the root,
// or relative to the including file ("x.h", "../y/z.h").
QString resolve(const QDir& root, const QString& includer, const QString& named)
{
    const QString besides = QFileInfo(includer).path() + QLatin1Char('/') + named;
    if (named.contains(QLatin1String("..")) || (!named.contains(QLatin1Char('/')) && QFile::exists(root.filePath(besides))))
        return QDir::cleanPath(besides);
    return QDir::cleanPath(named);
}

// Every include of a file under `root` that breaks a rule, as "file: include".
QStringList violations(const QString& rootPath)
{
    static const QRegularExpression directive(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^\">]+)[\">]"),
                                              QRegularExpression::MultilineOption);
    const QDir root(rootPath);
    QStringList out;
    for (const Rule& rule : rules()) {
        QDirIterator it(root.filePath(rule.folder), {"*.h", "*.cpp", "*.mm"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString relative = root.relativeFilePath(path);
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = directive.globalMatch(text); match.hasNext();) {
                const QString target = resolve(root, relative, match.next().captured(1));
                const QString folder = target.section(QLatin1Char('/'), 0, 0);
                if (rule.forbidden.contains(folder) && !rule.exceptions.contains(target))
                    out.append(relative + QStringLiteral(": ") + target);
            }
        }
    }
    return out;
}

}  // namespace

class TstLayering : public QObject {
    Q_OBJECT
private slots:
    // The rules read a tree the test writes, so that a break of each kind is seen to be caught.
    void rulesCatchABreak_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("includeLine");
        QTest::addColumn<bool>("broken");
        QTest::newRow("service includes a Malaysia widget")
            << "services/a.cpp" << "#include \"malaysia_app/widget/my_dialog.h\"" << true;
        QTest::newRow("util includes a default dialog") << "util/a.cpp" << "#include \"dialog/model_dialog.h\"" << true;
        QTest::newRow("engine header includes a page") << "engine/a.h" << "#  include <pages/share_page.h>" << true;
        QTest::newRow("model includes template-5") << "model/sub/a.cpp" << "#include \"template5_app/x.h\"" << true;
        QTest::newRow("networking reaches a layout by a relative path")
            << "networking/a.cpp" << "#include \"../component/origin_style.h\"" << true;
        QTest::newRow("platform includes the launcher") << "platform/a.cpp" << "#include \"flows/game_launcher.h\"" << true;
        QTest::newRow("kit includes a Malaysia widget") << "kit/a.cpp" << "#include \"malaysia_app/widget/my_dialog.h\"" << true;
        QTest::newRow("kit includes another page") << "kit/a.cpp" << "#include \"pages/share_page.h\"" << true;
        QTest::newRow("kit includes the game screen") << "kit/a.cpp" << "#include \"pages/game_page.h\"" << false;
        QTest::newRow("kit includes the forward hint") << "kit/a.cpp" << "#include \"dialog/forward_hint_dialog.h\"" << false;
        QTest::newRow("service asks the layout kit") << "services/a.cpp" << "#include \"kit/layout_kit.h\"" << false;
        QTest::newRow("service includes the core") << "services/a.cpp" << "#include \"networking/http_connect.h\"" << false;
        QTest::newRow("a layout includes another") << "pages/a.cpp" << "#include \"malaysia_app/widget/my_dialog.h\"" << false;
        QTest::newRow("a nested file reaches a page two folders up")
            << "util/theme/a.cpp" << "#include \"../../pages/share_page.h\"" << true;
    }
    void rulesCatchABreak()
    {
        QFETCH(QString, file);
        QFETCH(QString, includeLine);
        QFETCH(bool, broken);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.filePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("// a file\n" + includeLine.toUtf8() + "\n#include <QString>\n");
        out.close();
        QCOMPARE(violations(root.path()).size(), broken ? 1 : 0);
    }

    void sourceTreeKeepsTheLayers()
    {
        const QString source = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "PELLORIN_SOURCE_DIR is not set");
        const QString src = QDir(source).filePath(QStringLiteral("src"));
        QVERIFY2(QFileInfo::exists(QDir(src).filePath("services/game_manager.h")), "not the source tree");
        const QStringList found = violations(src);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("forbidden includes:\n") + found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstLayering)
#include "tst_layering.moc"
