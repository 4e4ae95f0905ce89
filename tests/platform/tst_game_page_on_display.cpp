// The real host on an X server (with-xvfb.sh), with a stand-in App that opens a game page in
// the web view the host's services make: when the host hands over no OpenGL driver is loaded
// (the launch frame did not wait for one), and the page still loads, runs its script and
// shows, with and without Chromium's GPU process. QtWebEngine crashed on its first page when
// nothing had made Qt's global share context.
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

class GamePageOnDisplayTest : public QObject {
    Q_OBJECT
private:
    QHttpServer server_;
    quint16 port_ = 0;
    QTemporaryDir home_;

private slots:
    void initTestCase()
    {
        QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb" && !qgetenv("DISPLAY").isEmpty(),
                 "run through tests/platform/with-xvfb.sh");
        QVERIFY(home_.isValid());
        server_.route(QStringLiteral("/game"), [] {
            return QHttpServerResponse(
                "text/html",
                "<html><head><title>game</title></head>"
                "<body style='margin:0;background:#2a7f3e;height:100vh'><script>"
                "window.addEventListener('load', function () { probe.postMessage('ready'); });"
                "</script></body></html>");
        });
        port_ = server_.listen(QHostAddress::LocalHost);
        QVERIFY(port_ != 0);
    }

    void gamePageShows_data()
    {
        QTest::addColumn<QString>("chromiumFlags");
        QTest::newRow("gpu process") << QStringLiteral("--no-sandbox --disable-background-networking");
        QTest::newRow("no gpu process") << QStringLiteral("--no-sandbox --disable-gpu --disable-background-networking");
    }
    void gamePageShows()
    {
        QFETCH(QString, chromiumFlags);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PELLORIN_APP_LIBRARY"), QStringLiteral(PELLORIN_GAME_PAGE_PROBE_APP));
        env.insert(QStringLiteral("PELLORIN_PROBE_PAGE"), QStringLiteral("http://127.0.0.1:%1/game").arg(port_));
        env.insert(QStringLiteral("PELLORIN_INSTANCE_NAME"),
                   QStringLiteral("pellorin-test-") + QUuid::createUuid().toString(QUuid::Id128));
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), chromiumFlags);
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));

        QProcess client;
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QMap<QString, QString> said;
        connect(&client, &QProcess::readyReadStandardOutput, this, [&] {
            while (client.canReadLine()) {
                const QString line = QString::fromUtf8(client.readLine()).trimmed();
                const qsizetype colon = line.indexOf(u':');
                if (colon > 0)
                    said.insert(line.left(colon), line.mid(colon + 1));
            }
        });
        client.start(QStringLiteral(PELLORIN_HOST));
        QVERIFY2(client.waitForStarted(), qPrintable(client.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(client.state() == QProcess::NotRunning, 120000);
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);

        QCOMPARE(said.value(QStringLiteral("driver at start")), QStringLiteral("none"));
        QCOMPARE(said.value(QStringLiteral("page finished")), QStringLiteral("ok"));
        QCOMPARE(said.value(QStringLiteral("script")), QStringLiteral("probe ready"));
        QCOMPARE(said.value(QStringLiteral("shown")), QStringLiteral("yes"));
        // The same look at the libraries finds the driver once a page has been drawn.
        QVERIFY2(said.value(QStringLiteral("driver after"), QStringLiteral("none")) != QStringLiteral("none"),
                 qPrintable(said.value(QStringLiteral("driver after"))));
    }
};

QTEST_GUILESS_MAIN(GamePageOnDisplayTest)
#include "tst_game_page_on_display.moc"
