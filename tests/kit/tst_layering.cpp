// The layering of the source tree, floor by floor, bottom to top: platform, engine, the values
// and records (util and model), the site's client (networking), the services, the kit's views,
// the flows, the layouts. A floor includes only floors below it, so a request only goes down
// and the services keep what it answers. util and model are one floor: a record reads util's
// helpers (formatting, dates) and util's helpers about records (the launch result that carries a
// game, the session's user that carries the account record, the labels of a record's kinds) read
// the records; neither reaches the site's client. The kit's views include neither the network,
// the services, the flows nor a layout, so a look can change without touching money code; the
// flows (the screen logic every layout shares) include no layout; no layout includes another
// (template-5 re-skins the default layout, whose folders it may include), nor the site's client
// (networking/: a layout asks a flow or a service, and may only hear the push channel). There is
// no other exception: the core reaches the layout through the seam below it
// (util/layout_seam.h), which each layout's kit registers.
//
// Beside the floors: the host program (host/), which draws the launch frame and loads the
// services and App, includes nothing of App but the platform floor and the launch look; and App's
// root (the units at the top of src/) starts the application over every floor below the layouts,
// without a layout (they register themselves), the site's client or the host.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList defaultLayout{"component", "dialog", "pages"};
const QStringList malaysiaLayout{"malaysia_app"};
const QStringList t5Layout{"template5_app"};
const QStringList layoutFolders = malaysiaLayout + defaultLayout + t5Layout;
// The floors below the kit, bottom to top; the folders of one floor may include each other.
const QList<QStringList> coreFloors{{"platform"}, {"engine"}, {"util", "model"}, {"networking"}, {"services"}};

struct Rule {
    QString folder;         // whose files the rule reads (or the one file it reads)
    QStringList forbidden;  // folders (or single files) they may not include from
    QStringList allowed = {};  // single files of a forbidden folder they may include all the same
    bool nested = true;        // whether the files of the folder's own folders are read too
};

// The site's client: a screen asks the site through a flow or a service, never by itself, nor
// sends what the session sends (its headers, its token). The push channel's events it may hear.
const QString siteClient = QStringLiteral("networking");
const QStringList pushChannel{QStringLiteral("networking/socket_io_connect.h")};

// The floors: what each folder below the layouts may not reach.
QList<Rule> floorRules()
{
    QList<Rule> out;
    for (qsizetype floor = 0; floor < coreFloors.size(); ++floor) {
        QStringList above = layoutFolders + QStringList{"kit", "flows"};
        for (qsizetype higher = floor + 1; higher < coreFloors.size(); ++higher)
            above += coreFloors[higher];
        for (const QString& folder : coreFloors[floor])
            out.append({folder, above});
    }
    out.append({"kit", layoutFolders + QStringList{"networking", "services", "flows"}});
    out.append({"flows", layoutFolders});
    return out;
}

// The layouts: each stands alone; template-5 may include the default layout it re-skins. None
// asks the site by itself.
QList<Rule> layoutRules()
{
    QList<Rule> out;
    for (const QString& folder : malaysiaLayout)
        out.append({folder, defaultLayout + t5Layout + QStringList{siteClient}, pushChannel});
    for (const QString& folder : defaultLayout)
        out.append({folder, malaysiaLayout + t5Layout + QStringList{siteClient}, pushChannel});
    for (const QString& folder : t5Layout)
        out.append({folder, malaysiaLayout + QStringList{siteClient}, pushChannel});
    return out;
}

// App's root: the units at the top of src/ besides the launch look. Every file there has a rule.
const QStringList rootUnits{"main.h", "main.cpp", "my_app.h", "my_app.cpp", "app_entry.cpp", "configured_layout.cpp"};
const QString launchLook = QStringLiteral("launch_look.h");
// The folders of App above the platform floor.
QStringList appFolders()
{
    QStringList out = layoutFolders + QStringList{"kit", "flows"};
    for (qsizetype floor = 1; floor < coreFloors.size(); ++floor)
        out += coreFloors[floor];
    return out;
}

// The host program runs before App is loaded, and links none of it: the platform floor, its own
// files and the launch look are all it includes. The iOS host besides implements the engine's
// system chrome. The launch look and the build's layout unit are compiled into the host as well
// as into App, so they include no more than it may: the values' layout names, and for the layout
// unit each layout's palette.
QList<Rule> hostRules()
{
    const QStringList app = appFolders() + rootUnits;
    const QStringList layoutPalettes{"component/origin_palette.h", "malaysia_app/style/my_palette.h",
                                     "template5_app/t5_palette.h"};
    return {
        {"host", app, {}, false},
        {"host/ios", app, {"engine/system_chrome.h"}},
        {launchLook, app + QStringList{"host"}, {"util/constants.h"}},
        {"configured_layout.cpp", app + QStringList{"host"}, QStringList{"util/constants.h"} + layoutPalettes},
    };
}

// App's root: the main routine, the root widget and App's entry reach the floors below the
// layouts; a layout is found by what it registers, the site through a service.
QList<Rule> rootRules()
{
    QList<Rule> out;
    for (const QString& unit : rootUnits) {
        if (unit != QLatin1String("configured_layout.cpp"))
            out.append({unit, layoutFolders + QStringList{siteClient, "host"}});
    }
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

// Every include of a file under `root` that breaks one of `rules`, as "file: include".
QStringList violations(const QString& rootPath, const QList<Rule>& rules)
{
    static const QRegularExpression directive(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^\">]+)[\">]"),
                                              QRegularExpression::MultilineOption);
    const QDir root(rootPath);
    QStringList out;
    for (const Rule& rule : rules) {
        QStringList paths;
        if (QFileInfo(root.filePath(rule.folder)).isFile()) {
            paths.append(root.filePath(rule.folder));
        } else {
            QDirIterator it(root.filePath(rule.folder), {"*.h", "*.cpp", "*.mm"}, QDir::Files,
                            rule.nested ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
            while (it.hasNext())
                paths.append(it.next());
        }
        for (const QString& path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString relative = root.relativeFilePath(path);
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = directive.globalMatch(text); match.hasNext();) {
                const QString target = resolve(root, relative, match.next().captured(1));
                const QString folder = target.section(QLatin1Char('/'), 0, 0);
                if ((rule.forbidden.contains(folder) || rule.forbidden.contains(target)) && !rule.allowed.contains(target))
                    out.append(relative + QStringLiteral(": ") + target);
            }
        }
    }
    return out;
}

QString sourceRoot()
{
    const QString source = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
    if (source.isEmpty())
        return {};
    const QString src = QDir(source).filePath(QStringLiteral("src"));
    return QFileInfo::exists(QDir(src).filePath("services/game_manager.h")) ? src : QString();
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
        // The core reaches neither the kit, the flows nor a layout.
        QTest::newRow("service includes a Malaysia widget")
            << "services/a.cpp" << "#include \"malaysia_app/widget/my_dialog.h\"" << true;
        QTest::newRow("util includes a default dialog") << "util/a.cpp" << "#include \"dialog/model_dialog.h\"" << true;
        QTest::newRow("engine header includes a page") << "engine/a.h" << "#  include <pages/share_page.h>" << true;
        QTest::newRow("model includes template-5") << "model/sub/a.cpp" << "#include \"template5_app/x.h\"" << true;
        QTest::newRow("networking reaches a layout by a relative path")
            << "networking/a.cpp" << "#include \"../component/origin_style.h\"" << true;
        QTest::newRow("a nested file reaches a page two folders up")
            << "util/theme/a.cpp" << "#include \"../../pages/share_page.h\"" << true;
        QTest::newRow("platform includes the launcher") << "platform/a.cpp" << "#include \"flows/game_launcher.h\"" << true;
        QTest::newRow("service asks the layout kit") << "services/a.cpp" << "#include \"kit/layout_kit.h\"" << true;
        QTest::newRow("util reads the kit's styles") << "util/a.cpp" << "#include \"kit/style.h\"" << true;
        QTest::newRow("service includes a flow") << "services/a.cpp" << "#include \"flows/failure_handler.h\"" << true;
        QTest::newRow("service asks the layout's seam") << "services/a.cpp" << "#include \"util/layout_seam.h\"" << false;
        QTest::newRow("service includes the core") << "services/a.cpp" << "#include \"networking/http_connect.h\"" << false;
        // Below the services, nothing reaches up to them.
        QTest::newRow("networking writes the session")
            << "networking/a.cpp" << "#include \"services/auth_manager.h\"" << true;
        QTest::newRow("a record reads the settings") << "model/money/a.cpp" << "#include <services/settings.h>" << true;
        QTest::newRow("util reaches a service by a relative path")
            << "util/theme/a.cpp" << "#include \"../../services/session_flow.h\"" << true;
        QTest::newRow("engine includes a service") << "engine/a.h" << "#include \"services/game_manager.h\"" << true;
        // Each floor of the core stays under the next.
        QTest::newRow("platform reads a setting") << "platform/linux/a.cpp" << "#include \"services/settings.h\"" << true;
        QTest::newRow("platform reaches the navigator") << "platform/a.h" << "#include <engine/navigator.h>" << true;
        QTest::newRow("platform reads a record") << "platform/a.cpp" << "#include \"model/game.h\"" << true;
        QTest::newRow("engine reads a record") << "engine/a.cpp" << "#include \"model/game.h\"" << true;
        QTest::newRow("engine formats with util") << "engine/a.cpp" << "#include \"util/constants.h\"" << true;
        QTest::newRow("engine asks the site") << "engine/a.cpp" << "#include \"networking/http_connect.h\"" << true;
        QTest::newRow("a record asks the site") << "model/a.cpp" << "#include \"networking/http_connect.h\"" << true;
        QTest::newRow("util reaches the push channel by a relative path")
            << "util/theme/a.cpp" << "#include \"../../networking/socket_io_connect.h\"" << true;
        QTest::newRow("engine and platform below the values")
            << "util/a.cpp" << "#include \"engine/navigator.h\"\n#include \"platform/services.h\"" << false;
        QTest::newRow("util and model share a floor")
            << "util/a.h" << "#include \"model/game.h\"\n#include \"model/money/p_type.h\"\n#include \"util/constants.h\"" << false;
        QTest::newRow("a record reads util") << "model/money/a.cpp" << "#include \"util/constants.h\"" << false;
        QTest::newRow("networking includes the floors below")
            << "networking/a.cpp" << "#include \"model/record_locale.h\"\n#include \"util/used_exception.h\"\n#include \"engine/network_access.h\""
            << false;
        // The kit's views stay views.
        QTest::newRow("kit includes a Malaysia widget") << "kit/a.cpp" << "#include \"malaysia_app/widget/my_dialog.h\"" << true;
        QTest::newRow("kit includes another page") << "kit/a.cpp" << "#include \"pages/share_page.h\"" << true;
        QTest::newRow("kit includes the game screen") << "kit/a.cpp" << "#include \"pages/game_page.h\"" << true;
        QTest::newRow("kit includes the forward hint") << "kit/a.cpp" << "#include \"dialog/forward_hint_dialog.h\"" << true;
        QTest::newRow("kit view includes the network") << "kit/a.cpp" << "#include \"networking/http_connect.h\"" << true;
        QTest::newRow("kit view reads a service") << "kit/money/a.h" << "#include <services/auth_manager.h>" << true;
        QTest::newRow("kit view includes a flow") << "kit/a.cpp" << "#include \"flows/failure_handler.h\"" << true;
        QTest::newRow("kit view reaches a flow by a relative path")
            << "kit/records/a.cpp" << "#include \"../../flows/records/record_list.h\"" << true;
        QTest::newRow("kit view includes the floors below")
            << "kit/a.cpp" << "#include \"engine/navigator.h\"\n#include \"model/game.h\"\n#include \"util/layout_seam.h\"" << false;
        QTest::newRow("kit view includes another view") << "kit/records/a.cpp" << "#include \"kit/style.h\"" << false;
        // The flows are shared by every layout.
        QTest::newRow("flow includes a page") << "flows/a.cpp" << "#include \"pages/game_page.h\"" << true;
        QTest::newRow("flow includes a Malaysia widget")
            << "flows/money/a.cpp" << "#include \"malaysia_app/widget/my_dialog.h\"" << true;
        QTest::newRow("flow includes a template-5 dialog") << "flows/a.h" << "#include \"template5_app/t5_dialog/t5_dialog.h\"" << true;
        QTest::newRow("flow includes the services and the views")
            << "flows/records/a.cpp" << "#include \"services/auth_manager.h\"\n#include \"kit/form.h\"" << false;
        // No layout includes another; template-5 re-skins the default one.
        QTest::newRow("a default page includes a Malaysia widget")
            << "pages/a.cpp" << "#include \"malaysia_app/widget/my_dialog.h\"" << true;
        QTest::newRow("a Malaysia page includes a default page")
            << "malaysia_app/pages/a.cpp" << "#include \"pages/share_page.h\"" << true;
        QTest::newRow("Malaysia includes a default component")
            << "malaysia_app/a.cpp" << "#include \"component/origin_style.h\"" << true;
        QTest::newRow("a default component includes template-5")
            << "component/a.cpp" << "#include \"template5_app/page/t5_shell_style.h\"" << true;
        QTest::newRow("template-5 includes Malaysia") << "template5_app/a.cpp" << "#include \"malaysia_app/x.h\"" << true;
        QTest::newRow("Malaysia reaches template-5 by a relative path")
            << "malaysia_app/widget/a.cpp" << "#include \"../../template5_app/x.h\"" << true;
        QTest::newRow("template-5 re-skins the default layout")
            << "template5_app/page/a.cpp"
            << "#include \"pages/gsp/hot_game_page.h\"\n#include \"dialog/origin_layout_kit.h\"\n#include \"component/origin_style.h\""
            << false;
        QTest::newRow("the default layout's folders include each other")
            << "dialog/a.cpp" << "#include \"pages/game_page.h\"\n#include \"component/linear_button.h\"" << false;
        QTest::newRow("a default page asks the site itself") << "pages/a.cpp" << "#include \"networking/http_connect.h\"" << true;
        QTest::newRow("a template-5 page asks the site by a relative path")
            << "template5_app/page/a.cpp" << "#include \"../../networking/http_connect.h\"" << true;
        QTest::newRow("a default page names the session's header")
            << "pages/a.cpp" << "#include \"networking/session_headers.h\"" << true;
        QTest::newRow("a template-5 page reaches the transport")
            << "template5_app/page/a.cpp" << "#include <networking/http_client.h>" << true;
        QTest::newRow("a Malaysia dialog reaches the site's client by a relative path")
            << "malaysia_app/widget/a.cpp" << "#include \"../../networking/rest_call.h\"" << true;
        QTest::newRow("a Malaysia widget hears the push channel")
            << "malaysia_app/widget/a.cpp" << "#include \"networking/socket_io_connect.h\"" << false;
        QTest::newRow("a layout includes the flows, the kit and the core")
            << "malaysia_app/a.cpp" << "#include \"flows/game_launcher.h\"\n#include \"kit/style.h\"\n#include \"services/auth_manager.h\""
            << false;
        // The host program includes nothing of App but the launch look.
        QTest::newRow("host reaches the navigator") << "host/a.cpp" << "#include \"engine/navigator.h\"" << true;
        QTest::newRow("host reads a setting") << "host/a.cpp" << "#include <services/settings.h>" << true;
        QTest::newRow("host includes the main routine") << "host/a.cpp" << "#include \"main.h\"" << true;
        QTest::newRow("host includes the root widget") << "host/a.h" << "#include \"my_app.h\"" << true;
        QTest::newRow("host reaches the kit by a relative path") << "host/a.cpp" << "#include \"../kit/style.h\"" << true;
        QTest::newRow("host paints with a layout's palette")
            << "host/a.cpp" << "#include \"malaysia_app/style/my_palette.h\"" << true;
        QTest::newRow("desktop host includes the engine's system chrome") << "host/a.cpp" << "#include \"engine/system_chrome.h\"" << true;
        QTest::newRow("iOS host reaches the navigator") << "host/ios/a.mm" << "#include \"engine/navigator.h\"" << true;
        QTest::newRow("host includes the platform, its own files and the launch look")
            << "host/a.cpp"
            << "#include \"platform/registry.h\"\n#include \"platform/linux/deep_link_client.h\"\n#include \"host/first_paint.h\"\n#include \"launch_look.h\""
            << false;
        QTest::newRow("iOS host implements the system chrome")
            << "host/ios/a.h" << "#include \"engine/system_chrome.h\"\n#include \"platform/ios/ios_services.h\"" << false;
        QTest::newRow("launch look reads a theme") << "launch_look.h" << "#include \"util/theme/theme_manager.h\"" << true;
        QTest::newRow("launch look reaches the kit") << "launch_look.h" << "#include \"kit/style.h\"" << true;
        QTest::newRow("launch look names the layouts") << "launch_look.h"
                                                       << "#include \"platform/launch_frame.h\"\n#include \"util/constants.h\"" << false;
        QTest::newRow("layout unit reaches a layout's style")
            << "configured_layout.cpp" << "#include \"template5_app/t5_style.h\"" << true;
        QTest::newRow("layout unit reads a setting") << "configured_layout.cpp" << "#include \"services/settings.h\"" << true;
        QTest::newRow("layout unit reads each layout's palette")
            << "configured_layout.cpp"
            << "#include \"component/origin_palette.h\"\n#include \"malaysia_app/style/my_palette.h\"\n"
               "#include \"template5_app/t5_palette.h\"\n#include \"util/constants.h\"\n#include \"launch_look.h\""
            << false;
        // App's root starts the application over the floors below the layouts.
        QTest::newRow("main routine includes a Malaysia page")
            << "main.cpp" << "#include \"malaysia_app/pages/malaysia_home_page.h\"" << true;
        QTest::newRow("root widget asks the site itself") << "my_app.cpp" << "#include \"networking/http_connect.h\"" << true;
        QTest::newRow("App's entry reaches into the host") << "app_entry.cpp" << "#include \"host/first_paint.h\"" << true;
        QTest::newRow("main routine's header includes a default page") << "main.h" << "#include <pages/home_page.h>" << true;
        QTest::newRow("root widget's header includes template-5") << "my_app.h" << "#include \"template5_app/x.h\"" << true;
        QTest::newRow("main routine includes the floors below the layouts")
            << "main.cpp"
            << "#include \"engine/image_cache.h\"\n#include \"kit/layout_kit.h\"\n#include \"services/settings.h\"\n"
               "#include \"flows/game_launcher.h\"\n#include \"launch_look.h\"\n#include \"my_app.h\"\n#include \"platform/registry.h\""
            << false;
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
        QCOMPARE(violations(root.path(), floorRules() + layoutRules() + hostRules() + rootRules()).size(), broken ? 1 : 0);
    }

    void sourceTreeKeepsTheLayers()
    {
        const QString src = sourceRoot();
        QVERIFY2(!src.isEmpty(), "PELLORIN_SOURCE_DIR is not set to the source tree");
        const QStringList found = violations(src, floorRules());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("forbidden includes:\n") + found.join(QLatin1Char('\n'))));
    }

    void hostAndRootKeepTheirIncludes()
    {
        const QString src = sourceRoot();
        QVERIFY2(!src.isEmpty(), "PELLORIN_SOURCE_DIR is not set to the source tree");
        const QStringList found = violations(src, hostRules() + rootRules());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("forbidden includes:\n") + found.join(QLatin1Char('\n'))));
        // A unit added at the top of src/ is given its rule here first.
        QStringList unruled;
        for (const QString& unit : QDir(src).entryList({"*.h", "*.cpp", "*.mm"}, QDir::Files)) {
            if (!rootUnits.contains(unit) && unit != launchLook)
                unruled.append(unit);
        }
        QVERIFY2(unruled.isEmpty(), qPrintable(QStringLiteral("units at the top of src/ without a rule: ") + unruled.join(u' ')));
    }

    void layoutsStandAlone()
    {
        const QString src = sourceRoot();
        QVERIFY2(!src.isEmpty(), "PELLORIN_SOURCE_DIR is not set to the source tree");
        const QStringList found = violations(src, layoutRules());
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("includes across layouts:\n") + found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstLayering)
#include "tst_layering.moc"
