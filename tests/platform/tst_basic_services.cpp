/*
 * Exercises the desktop versions of the small platform services: preferences kept in a file, the
 * app's folders, SQLite opened directly and through a library loaded on demand, sharing by
 * clipboard, and device and package information. Slots that touch files mostly work in a fresh
 * temporary directory, so none relies on what another wrote. Some state belongs to the whole
 * process, namely Qt's named SQL connections, the clipboard and the test mode of QStandardPaths,
 * so slots close their connections and switch the mode back. A slot ending in _data supplies the
 * rows for the slot it is named after, which runs once for each row.
 */
#include "platform/linux/app_identity.h"
#include "platform/linux/basic_services.h"
#include "platform/linux/sqlite_loader.h"
#include "platform/linux/sqlite_service.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform::desktop;

class BasicServicesTest : public QObject {
    Q_OBJECT
private slots:
    // Two objects over one file stand for two runs of the app: the first leaves its scope before
    // the second is made, so the second has only the file to answer from.
    void preferencesKeepTypesAcrossRuns()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("preferences.json"));
        {
            DesktopPreferences prefs(file);
            QVERIFY(prefs.setString(QStringLiteral("language"), QStringLiteral("zh_CN")));
            // An empty string counts as stored: contains() stays true for it and getString()
            // answers a value, while the removed key answers none at all.
            QVERIFY(prefs.setString(QStringLiteral("empty"), QString()));
            QVERIFY(prefs.setString(QStringLiteral("digits"), QStringLiteral("0012")));
            QVERIFY(prefs.setBool(QStringLiteral("remember"), true));
            // This is 2^53 + 1; passed through a double it would come back as 9007199254740992 and
            // miss the comparison below by one.
            QVERIFY(prefs.setInt(QStringLiteral("big"), Q_INT64_C(9007199254740993)));  // beyond a double's integers
            QVERIFY(prefs.setDouble(QStringLiteral("ratio"), 0.1));
            QVERIFY(prefs.setString(QStringLiteral("gone"), QStringLiteral("x")));
            QVERIFY(prefs.remove(QStringLiteral("gone")));
        }
        DesktopPreferences again(file);
        QCOMPARE(again.getString(QStringLiteral("language")), std::optional<QString>(QStringLiteral("zh_CN")));
        QCOMPARE(again.getString(QStringLiteral("empty")), std::optional<QString>(QString()));
        QVERIFY(again.contains(QStringLiteral("empty")));
        QCOMPARE(again.getString(QStringLiteral("digits")), std::optional<QString>(QStringLiteral("0012")));
        QCOMPARE(again.getBool(QStringLiteral("remember")), std::optional<bool>(true));
        QCOMPARE(again.getInt(QStringLiteral("big")), std::optional<qint64>(Q_INT64_C(9007199254740993)));
        // Inside std::optional the doubles are compared with ==, not with the tolerance QCOMPARE
        // has for bare doubles, so 0.1 must survive the file exactly.
        QCOMPARE(again.getDouble(QStringLiteral("ratio")), std::optional<double>(0.1));
        QVERIFY(!again.contains(QStringLiteral("gone")));
        QVERIFY(!again.getString(QStringLiteral("gone")));
    }

    // A string that looks like a number stays a string, and a getter of another type answers nothing.
    void preferencesDoNotConvertBetweenTypes()
    {
        QTemporaryDir dir;
        DesktopPreferences prefs(dir.filePath(QStringLiteral("p.json")));
        QVERIFY(prefs.setString(QStringLiteral("s"), QStringLiteral("1")));
        QVERIFY(prefs.setInt(QStringLiteral("i"), 1));
        // The text "1" would convert cleanly to an integer, and the integer 1 to a string or a
        // double, so no answer here means that the stored type decides.
        QVERIFY(!prefs.getInt(QStringLiteral("s")));
        QVERIFY(!prefs.getBool(QStringLiteral("s")));
        QVERIFY(!prefs.getString(QStringLiteral("i")));
        QVERIFY(!prefs.getDouble(QStringLiteral("i")));
    }

    void preferencesWriteFailureIsReported()
    {
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        // Without the write bit the directory can still be entered and listed, but no file can be
        // created in it, which makes the first write fail.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(locked).isWritable())
            QSKIP("running as a user that can write anywhere (root)");
        DesktopPreferences prefs(locked + QStringLiteral("/p.json"));
        QVERIFY(!prefs.setString(QStringLiteral("k"), QStringLiteral("v")));
    }

    void temporaryDirectoryIsTheAppsOwn()
    {
        QTemporaryDir root;
        DesktopAppDirectories dirs({root.filePath(QStringLiteral("data")), root.filePath(QStringLiteral("cache"))});
        const QString tmp = dirs.temporaryDirectory();
        QVERIFY(QFileInfo(tmp).isDir());
        // cleanPath() evens out spellings such as a trailing slash, so one folder written in two
        // ways cannot pass for two folders.
        QVERIFY(QDir::cleanPath(tmp) != QDir::cleanPath(QDir::tempPath()));
        QVERIFY(tmp.startsWith(root.path() + QLatin1Char('/')));
        // The mask keeps only the read and write bits of group and others: mode 0700 leaves
        // nothing, while 0750 would leave ReadGroup and fail.
        QCOMPARE(QFileInfo(tmp).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFileDevice::Permissions());
        for (const QString& d : {dirs.applicationSupportDirectory(), dirs.documentsDirectory(), dirs.cacheDirectory()})
            QVERIFY2(QFileInfo(d).isDir(), qPrintable(d));
        // Removed behind the app's back, it is there again when asked for.
        QVERIFY(QDir(tmp).removeRecursively());
        QVERIFY(QFileInfo(dirs.temporaryDirectory()).isDir());
    }

    void directoriesFollowTheApp()
    {
        // The mode moves the writable locations of QStandardPaths away from the user's real ones.
        // It holds for the whole process, so it goes on before the folders are worked out and off
        // again for later slots.
        QStandardPaths::setTestModeEnabled(true);
        const AppIdentity app{QStringLiteral("origin"), QStringLiteral("https://play.example.com")};
        DesktopAppDirectories dirs(app.folders());
        // The slashes on both sides demand a whole folder name ending in the key, with the
        // temporary directory below it; a longer name that merely starts this way does not match.
        QVERIFY(dirs.temporaryDirectory().contains(QStringLiteral("/pellorin-") + app.key() + u'/'));
        QVERIFY(!dirs.temporaryDirectory().startsWith(QDir::tempPath() + QStringLiteral("/tmp")));
        QStandardPaths::setTestModeEnabled(false);
    }

    void sqliteOpensInsideItsFolderOnly()
    {
        QTemporaryDir dir;
        DesktopSqlite sqlite(dir.path());
        QVERIFY(sqlite.open(QStringLiteral("cache.db"), QStringLiteral("t1")));
        {
            // The false keeps database() from opening the connection itself, so isOpen() reports
            // what open() did. The scope ends before close() because Qt wants no QSqlDatabase or
            // QSqlQuery left on a connection that is being removed.
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("t1"), false);
            QVERIFY(db.isOpen());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("create table t(x)")));
            QVERIFY(q.exec(QStringLiteral("insert into t values (42)")));
        }
        // Opening an open connection again hands over the same one.
        QVERIFY(sqlite.open(QStringLiteral("cache.db"), QStringLiteral("t1")));
        sqlite.close(QStringLiteral("t1"));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("t1")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("cache.db"))));
        QVERIFY(sqlite.open(QStringLiteral("cache.db"), QStringLiteral("t1")));
        {
            // A query given its text in the constructor runs at once and stands before the first
            // row, hence next(). Finding 42 shows that reopening kept the file's content.
            QSqlQuery q(QStringLiteral("select x from t"), QSqlDatabase::database(QStringLiteral("t1"), false));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 42);
        }
        sqlite.close(QStringLiteral("t1"));
        sqlite.close(QStringLiteral("never opened"));
        // None of these names a file inside the folder: a path that climbs out, the parent, the
        // folder itself and an empty name.
        for (const QString& name : {QStringLiteral("../outside.db"), QStringLiteral(".."), QStringLiteral("."), QString()}) {
            QVERIFY2(!sqlite.open(name, QStringLiteral("t2")), qPrintable(name));
            // A refused open must not leave its connection name registered either.
            QVERIFY(!QSqlDatabase::contains(QStringLiteral("t2")));
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("../outside.db"))));
    }

    // The registered service loads QtSql with the first database, not with the services.
    void sqliteLibraryLoadsWithTheFirstDatabase()
    {
        QTemporaryDir dir;
        ModuleSqlite sqlite(dir.path());
        // Closing before anything was opened must not load the library just to find nothing to
        // close.
        sqlite.close(QStringLiteral("m1"));
        QVERIFY(!sqlite.isLoaded());
        QVERIFY2(sqlite.open(QStringLiteral("index.db"), QStringLiteral("m1")), qPrintable(sqlite.loadError()));
        QVERIFY(sqlite.isLoaded());
        QVERIFY(QSqlDatabase::database(QStringLiteral("m1"), false).isOpen());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("index.db"))));
        QVERIFY(!sqlite.open(QStringLiteral("../index.db"), QStringLiteral("m2")));
        sqlite.close(QStringLiteral("m1"));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("m1")));
    }

    // Without its library no database opens, and nothing else breaks.
    void sqliteWithoutItsLibraryOpensNothing()
    {
        QTemporaryDir dir;
        // The path lies in a fresh directory, so the library is missing whatever the machine has
        // installed.
        ModuleSqlite sqlite(dir.path(), {dir.filePath(QStringLiteral("libnothing.so"))});
        // This must come before open(), which gives the warning; Qt Test also fails the slot if no
        // matching warning arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be loaded")));
        QVERIFY(!sqlite.open(QStringLiteral("index.db"), QStringLiteral("m3")));
        QVERIFY(!sqlite.isLoaded());
        QVERIFY(!sqlite.loadError().isEmpty());
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("m3")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("index.db"))));
        sqlite.close(QStringLiteral("m3"));
    }

    void shareCopiesToClipboardAndSaysSo()
    {
        // share() is given no control below, so the notice has to find this window by itself and
        // become its child.
        QWidget window;
        window.resize(390, 844);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DesktopShareSheet share;
        share.share(QStringLiteral("https://site.test/?code=R1"), QStringLiteral("Join me"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://site.test/?code=R1"));
        QLabel* notice = share.notice();
        QVERIFY(notice);
        QCOMPARE(notice->parentWidget(), &window);
        QVERIFY(notice->isVisible());
        // A child's geometry() is in its parent's coordinates, as rect() is, so the two compare
        // directly.
        QVERIFY(window.rect().contains(notice->geometry()));
        window.grab().save(QDir::temp().filePath(QStringLiteral("pellorin-share-notice.png")));
    }

    // The notice stands at the window's foot, below what a page shows there (a QR code stood under
    // it when it stood higher), and rests on the control that asked when that lies down there
    // too (a share button at a dialog's foot lay under it).
    void theNoticeKeepsOffTheControlThatAsked_data()
    {
        QTest::addColumn<QRect>("control");
        QTest::addColumn<bool>("resting");
        QTest::newRow("no control") << QRect() << false;
        QTest::newRow("a symbol high on the page") << QRect(330, 572, 28, 28) << false;
        // In a window 844 high this button covers y 756 to 799, so the notice must end at 755 or
        // above. The button in the next row reaches 843, the window's last line.
        QTest::newRow("a button at the page's foot") << QRect(12, 756, 366, 44) << true;
        QTest::newRow("a button on the window's edge") << QRect(0, 804, 390, 40) << true;
    }
    void theNoticeKeepsOffTheControlThatAsked()
    {
        QFETCH(QRect, control);
        QFETCH(bool, resting);
        QWidget window;
        window.resize(390, 844);
        QWidget* button = nullptr;
        if (control.isValid()) {
            button = new QWidget(&window);
            button->setGeometry(control);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DesktopShareSheet share;
        share.share(QStringLiteral("https://site.test/?code=R1"), {}, button);
        QLabel* notice = share.notice();
        QVERIFY(notice);
        QCOMPARE(notice->parentWidget(), &window);
        const QRect at = notice->geometry();
        QVERIFY(window.rect().contains(at));
        // With no control the rectangle is null, and intersects() answers false for it, so this
        // check holds for that row too.
        QVERIFY(!at.intersects(control));
        // A notice that need not rest on the control must end within the last 16 pixels: 844 - 16
        // gives a bottom of 828 or more.
        if (resting)
            QVERIFY(at.bottom() < control.top());
        else
            QVERIFY2(at.bottom() >= window.height() - 16, qPrintable(QString::number(at.bottom())));
    }

    void hypervisorIsNotAPhysicalDevice_data()
    {
        QTest::addColumn<QByteArray>("cpuinfo");
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<bool>("virtualMachine");
        QTest::newRow("bare metal") << QByteArray("flags\t\t: fpu vme sse2\n") << QByteArray("LENOVO") << false;
        QTest::newRow("hypervisor flag") << QByteArray("flags\t\t: fpu hypervisor sse2\n") << QByteArray("LENOVO") << true;
        QTest::newRow("qemu vendor") << QByteArray("flags\t\t: fpu\n") << QByteArray("QEMU") << true;
        // The flag has to match as a whole word, since a plain search for "hypervisor" would find
        // it inside this one; an empty vendor is no sign of a virtual machine.
        QTest::newRow("word inside another flag") << QByteArray("flags\t\t: fpu nothypervisor\n") << QByteArray() << false;
    }
    void hypervisorIsNotAPhysicalDevice()
    {
        QFETCH(QByteArray, cpuinfo);
        QFETCH(QByteArray, vendor);
        QFETCH(bool, virtualMachine);
        QCOMPARE(DesktopDeviceInfo::runsUnderHypervisor(cpuinfo, vendor), virtualMachine);
    }

    // Read when first asked for, the same each time.
    void deviceInfoDescribesThisSystem()
    {
        const DesktopDeviceInfo info;
        QVERIFY(!info.modelName().isEmpty());
        QCOMPARE(info.systemVersion(), QSysInfo::productVersion());
        QCOMPARE(info.modelName(), DesktopDeviceInfo().modelName());
    }

    void packageVersionIsTheBuildsVersion()
    {
        DesktopPackageInfo info;
        // The pattern is anchored at both ends: 1.4.0 matches, while 1.4 and 1.4.0-beta do not.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(info.version()).hasMatch());
        QVERIFY(!info.buildNumber().isEmpty());
    }
};

// The share slots need widgets and the clipboard, so this main creates a QApplication; one without
// a GUI would not do.
QTEST_MAIN(BasicServicesTest)
#include "tst_basic_services.moc"
