#include "platform/linux/url_launcher.h"

#include <QTemporaryDir>
#include <QtTest>

using platform::LaunchMode;
using platform::desktop::DesktopUrlLauncher;

class UrlLauncherTest : public QObject {
    Q_OBJECT
private:
    QList<QUrl> opened_;
    QSet<QString> handlers_;
    // Both functions capture this test object and read its fields when called, so a handler added
    // after the launcher was made still counts. The launcher must not outlive the test object.
    DesktopUrlLauncher launcher()
    {
        return DesktopUrlLauncher([this](const QUrl& u) { opened_ << u; return true; },
                                  [this](const QString& scheme) { return handlers_.contains(scheme); });
    }
    QTemporaryDir xdg_;
    // A failed check here returns from this helper alone: the test is marked as failed but its
    // caller goes on. The file is flushed and closed when f goes out of scope, so a lookup after
    // the call sees the whole content.
    void writeFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    void init()
    {
        // One test object serves all tests and rows, so links and handlers of the last one would
        // otherwise leak into the next. The files under xdg_ are not cleared.
        opened_.clear();
        handlers_.clear();
    }

    void initTestCase()
    {
        // A desktop of our own: nothing installed on this machine decides the answers.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg_.filePath(QStringLiteral("config"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(xdg_.filePath(QStringLiteral("etc"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg_.filePath(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(xdg_.filePath(QStringLiteral("share"))));
    }

    // Refused whatever the desktop would do with them: the opener is never reached.
    void localSchemesAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/passwd";
        // QUrl turns the scheme into lower case when it parses, so this is the same scheme as in
        // the row above.
        QTest::newRow("file upper case") << "FILE:///home/user/.ssh/id_rsa";
        QTest::newRow("javascript") << "javascript:alert(document.cookie)";
        QTest::newRow("javascript mixed case") << "JavaScript:void(0)";
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>";
        QTest::newRow("about") << "about:blank";
        QTest::newRow("blob") << "blob:https://site.test/1234";
        QTest::newRow("relative path") << "/etc/passwd";
        // A web scheme alone is not enough: without a host the link is refused.
        QTest::newRow("http without host") << "http:///path";
    }
    void localSchemesAreRefused()
    {
        QFETCH(QString, url);
        // These schemes are given a handler on purpose, so the refusal cannot come from the lookup
        // finding none.
        handlers_ = {QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("data"),
                     QStringLiteral("about"), QStringLiteral("blob")};
        DesktopUrlLauncher l = launcher();
        const QUrl u(url);
        QVERIFY(!l.canLaunch(u));
        QVERIFY(!l.launch(u, LaunchMode::ExternalApplication));
        QVERIFY(!l.launch(u, LaunchMode::InAppBrowser));
        QVERIFY(opened_.isEmpty());
    }

    void webLinksOpen_data()
    {
        QTest::addColumn<QString>("url");
        // The mode travels as an int, which the test data can hold without declaring the enum as a
        // metatype, and is cast back at the call.
        QTest::addColumn<int>("mode");
        QTest::newRow("https external browser") << "https://site.test/promo?id=1" << int(LaunchMode::ExternalBrowser);
        QTest::newRow("http default") << "http://site.test/" << int(LaunchMode::PlatformDefault);
        QTest::newRow("in-app browser falls back to the browser") << "https://site.test/x" << int(LaunchMode::InAppBrowser);
    }
    void webLinksOpen()
    {
        QFETCH(QString, url);
        QFETCH(int, mode);
        // No handler is set here, so web links must open without one.
        DesktopUrlLauncher l = launcher();
        QVERIFY(l.canLaunch(QUrl(url)));
        QVERIFY(l.launch(QUrl(url), LaunchMode(mode)));
        // The whole list is compared: the link arrives unchanged and is opened once, as canLaunch
        // opens nothing.
        QCOMPARE(opened_, QList<QUrl>{QUrl(url)});
    }

    void appSchemeOpensOnlyWithAHandler()
    {
        DesktopUrlLauncher l = launcher();
        const QUrl game(QStringLiteral("providergame://launch?token=abc"));
        QVERIFY(!l.canLaunch(game));
        QVERIFY(!l.launch(game, LaunchMode::ExternalApplication));
        QVERIFY(opened_.isEmpty());
        // The same launcher now gives the other answer, so it asks the lookup at each call and
        // keeps no earlier result.
        handlers_ << QStringLiteral("providergame");
        QVERIFY(l.canLaunch(game));
        QVERIFY(l.launch(game, LaunchMode::ExternalApplication));
        QCOMPARE(opened_.size(), 1);
    }

    void openerFailureIsReported()
    {
        // The handler lookup says yes to everything, which leaves the opener's false as the reason
        // for the failure.
        DesktopUrlLauncher l([](const QUrl&) { return false; }, [](const QString&) { return true; });
        QVERIFY(!l.launch(QUrl(QStringLiteral("https://site.test/"))));
    }

    // The real lookup over the XDG folders of a made-up desktop.
    void xdgHandlerLookup()
    {
        // Asked before any file is written, to show that the yes below comes from game.desktop.
        QVERIFY(!DesktopUrlLauncher::xdgHasSchemeHandler(QStringLiteral("pellorintestgame")));
        const QString apps = xdg_.filePath(QStringLiteral("data/applications"));
        writeFile(apps + QStringLiteral("/game.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Game\nExec=game %u\n"
                  "MimeType=x-scheme-handler/pellorintestgame;\n");
        // The no given a moment ago must not be remembered, now that the file is there.
        QVERIFY(DesktopUrlLauncher::xdgHasSchemeHandler(QStringLiteral("pellorintestgame")));

        // A default that names an application that is not installed is no handler.
        writeFile(xdg_.filePath(QStringLiteral("config/mimeapps.list")),
                  "[Default Applications]\nx-scheme-handler/othergame=missing.desktop\n");
        QVERIFY(!DesktopUrlLauncher::xdgHasSchemeHandler(QStringLiteral("othergame")));
        // The cache lies in the shared data folder while the game.desktop it names lies in the
        // user's. That file does not list cachedgame itself, so the yes rests on the cache entry.
        writeFile(xdg_.filePath(QStringLiteral("share/applications/mimeinfo.cache")),
                  "[MIME Cache]\nx-scheme-handler/cachedgame=game.desktop;\n");
        QVERIFY(DesktopUrlLauncher::xdgHasSchemeHandler(QStringLiteral("cachedgame")));
        // A slash cannot be part of a scheme, so such a name has no handler.
        QVERIFY(!DesktopUrlLauncher::xdgHasSchemeHandler(QStringLiteral("bad/scheme")));

        // And the default launcher asks the same lookup.
        DesktopUrlLauncher real;
        // Built without functions of the test's own, so these answers come from the files written
        // above. Only canLaunch is called on it, as launch could start a real program.
        QVERIFY(real.canLaunch(QUrl(QStringLiteral("pellorintestgame://x"))));
        QVERIFY(!real.canLaunch(QUrl(QStringLiteral("unknowngame://x"))));
        // A handler for file: on this desktop changes nothing.
        writeFile(apps + QStringLiteral("/files.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Files\nExec=files %u\nMimeType=x-scheme-handler/file;\n");
        QVERIFY(!real.canLaunch(QUrl(QStringLiteral("file:///etc/passwd"))));
    }
};

QTEST_GUILESS_MAIN(UrlLauncherTest)
#include "tst_url_launcher.moc"
