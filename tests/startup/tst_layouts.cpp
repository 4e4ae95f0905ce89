// Each layout the build made, started for real: its host against the demo site on the port the
// build points at. A layout starts, fetches the site information, shows what its branch of the
// route table gives (nothing yet for the default and template-5 layouts) and paints it, without
// a crash. The layout in force is the one the build named for that library.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

int layoutIndex(const QString& name)
{
    static const QHash<QString, int> indexes{{"origin", 0}, {"my", 1}, {"t5", 2}};
    return indexes.value(name, -1);
}

QHash<QString, QString> builtHosts()
{
    QHash<QString, QString> hosts;
    for (const QString& entry : QStringLiteral(PELLORIN_LAYOUT_HOSTS).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        hosts.insert(entry.left(eq), entry.mid(eq + 1));
    }
    return hosts;
}

}  // namespace

class LayoutsTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir home_;
    QProcess site_;
    quint16 port_ = 0;

    bool siteAnswers() const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        return socket.waitForConnected(300);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // The origin every layout's library was built for.
        const QUrl origin(QStringLiteral(PELLORIN_SITE_ORIGIN));
        if (origin.host() != QLatin1String("127.0.0.1") && origin.host() != QLatin1String("localhost"))
            QSKIP("the build points at a site that is not on this machine");
        port_ = quint16(origin.port(80));
        if (siteAnswers())
            return;  // a demo site already runs there: the layouts use it, as run-demo.sh does
        const QString source = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "PELLORIN_SOURCE_DIR is not set");
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("/usr/bin/python3 is not installed");
        site_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        site_.start(QStringLiteral("/usr/bin/python3"), {source + QStringLiteral("/demo/server.py"), QString::number(port_)});
        QVERIFY(site_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(siteAnswers() || site_.state() == QProcess::NotRunning, 60000);
        // Another site may have taken the port meanwhile; any site answering there will do.
        QVERIFY2(siteAnswers(), "the demo site did not start");
    }

    void cleanupTestCase()
    {
        if (site_.state() != QProcess::NotRunning) {
            site_.terminate();
            if (!site_.waitForFinished(5000))
                site_.kill();
        }
    }

    void layoutStartsAgainstTheDemoSite_data()
    {
        QTest::addColumn<QString>("layout");
        for (const char* layout : {"my", "origin", "t5"})
            QTest::newRow(layout) << QString::fromLatin1(layout);
    }
    void layoutStartsAgainstTheDemoSite()
    {
        QFETCH(QString, layout);
        const QHash<QString, QString> hosts = builtHosts();
        if (!hosts.contains(layout))
            QSKIP("this layout is not built here (configure with PELLORIN_OTHER_LAYOUTS=ON)");

        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PELLORIN_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        env.insert(QStringLiteral("PELLORIN_INSTANCE_NAME"), QStringLiteral("pellorin-layout-test-%1-%2")
                                                                  .arg(layout)
                                                                  .arg(QCoreApplication::applicationPid()));
        const QString home = home_.filePath(layout);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.remove(QStringLiteral("PELLORIN_APP_LIBRARY"));
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::SeparateChannels);
        client.start(hosts.value(layout), {});
        QVERIFY2(client.waitForStarted(), qPrintable(client.errorString()));
        QVERIFY2(client.waitForFinished(60000), "the client did not paint its first page and end");

        const QString output = QString::fromUtf8(client.readAllStandardOutput());
        const QString errors = QString::fromUtf8(client.readAllStandardError());
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QVERIFY2(client.exitCode() == 0, qPrintable(errors));
        QHash<QString, QString> marks;
        for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList parts = line.trimmed().split(QLatin1Char(' '));
            if (parts.size() == 2)
                marks.insert(parts[0], parts[1]);
        }
        QCOMPARE(marks.value(QStringLiteral("layout")), QString::number(layoutIndex(layout)));
        // The site information answered, the first route was built, and it was painted.
        QVERIFY2(marks.contains(QStringLiteral("running")), qPrintable(output + errors));
        QVERIFY2(marks.contains(QStringLiteral("first-frame")), qPrintable(output + errors));
        QVERIFY2(!errors.contains(QStringLiteral("could not be fetched")), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(LayoutsTest)
#include "tst_layouts.moc"
