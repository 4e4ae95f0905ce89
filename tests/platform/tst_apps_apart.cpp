// Real hosts, each an app of its own (the configured layout for the build's site, the same layout
// built for another site, another layout when the build makes one), run by one user against one
// Secret Service (with-secret-service.sh) with a stand-in App that does what App does at its start
// (identity_probe_app.cpp). No app reads another's session token, choices or pictures, and the
// shipped app alone takes over what every build once kept in one place.
#include "platform/linux/app_identity.h"
#include "platform/linux/secure_store.h"

#include <QCoroTask>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using platform::SecureReadResult;
using platform::desktop::AppIdentity;
using platform::desktop::DesktopSecureStore;

namespace {

using Said = QMap<QString, QString>;  // what a probe said: the word before the first ':' -> the rest

const QString kToken = QStringLiteral("token");

struct Host {
    QString path;
    QString name;  // for the messages
};

Host configured() { return {QStringLiteral(PELLORIN_HOST), QStringLiteral("configured app")}; }
Host anotherSite() { return {QStringLiteral(PELLORIN_HOST_OF_ANOTHER_SITE), QStringLiteral("app for another site")}; }
Host anotherLayout() { return {QStringLiteral(PELLORIN_OTHER_HOST), QStringLiteral("app of another layout")}; }

// A user's folders; the Secret Service is the one the wrapper started for the whole run.
class Home {
public:
    QString data() const { return dir_.filePath(QStringLiteral("data")); }
    QString cache() const { return dir_.filePath(QStringLiteral("cache")); }

    QProcessEnvironment environment(const QMap<QString, QString>& probe) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PELLORIN_APP_LIBRARY"), QStringLiteral(PELLORIN_IDENTITY_PROBE_APP));
        // A socket of the run's own: no client of the machine's user takes these starts. It names
        // the socket only; the secrets and folders stay the app's.
        env.insert(QStringLiteral("PELLORIN_INSTANCE_NAME"),
                   QStringLiteral("pellorin-apart-") + QUuid::createUuid().toString(QUuid::Id128));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), data());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        for (auto it = probe.cbegin(); it != probe.cend(); ++it)
            env.insert(QStringLiteral("PELLORIN_PROBE_") + it.key(), it.value());
        return env;
    }

private:
    QTemporaryDir dir_;
};

// Reads the probe's lines into `said` until one says `last` (or, with none, to the probe's end).
bool readUntil(QProcess& probe, const QString& last, Said& said)
{
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        while (probe.canReadLine()) {
            const QString line = QString::fromUtf8(probe.readLine()).trimmed();
            const qsizetype colon = line.indexOf(u':');
            const QString word = colon < 0 ? line : line.left(colon);
            said.insert(word, colon < 0 ? QString() : line.mid(colon + 1));
            if (!last.isEmpty() && word == last)
                return true;
        }
        if (!probe.waitForReadyRead(200) && probe.state() == QProcess::NotRunning && !probe.canReadLine())
            return last.isEmpty();
    }
    return false;
}

// Runs the app of `host` for `home` to its end.
Said run(const Host& host, const Home& home, const QMap<QString, QString>& probe = {})
{
    QProcess process;
    process.setProcessEnvironment(home.environment(probe));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(host.path, {});
    Said said;
    const bool ended = process.waitForStarted() && readUntil(process, QString(), said)
        && (process.state() == QProcess::NotRunning || process.waitForFinished(30000));
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << host.name << "ended badly, saying" << said;
    return said;
}

// An entry of the Secret Service as the builds kept it when all were one app.
DesktopSecureStore& sharedStore()
{
    static DesktopSecureStore store{QLatin1String(platform::desktop::sharedSecureStoreService)};
    return store;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

}  // namespace

Q_DECLARE_METATYPE(Host)

class AppsApartTest : public QObject {
    Q_OBJECT
private:
    static bool built(const Host& host) { return !host.path.isEmpty(); }

private slots:
    // Fault: every build kept the session under one Secret Service entry, so a build for site B
    // read the token site A's client had stored, sent it to site B at its start, and removed it
    // when B refused it: A's client was logged out (and B's log-in dialog showed A's account).
    void anotherAppNeverReadsTheSession_data()
    {
        QTest::addColumn<Host>("first");
        QTest::addColumn<Host>("second");
        QTest::newRow("another site") << configured() << anotherSite();
        QTest::newRow("another site, the other way round") << anotherSite() << configured();
        QTest::newRow("another layout") << configured() << anotherLayout();
    }
    void anotherAppNeverReadsTheSession()
    {
        QFETCH(Host, first);
        QFETCH(Host, second);
        if (!built(second))
            QSKIP("no host of another layout is built here (configure with PELLORIN_OTHER_LAYOUTS=ON)");
        const Home home;
        const QString token = QStringLiteral("session-of-") + QUuid::createUuid().toString(QUuid::Id128);
        Said said = run(first, home, {{QStringLiteral("KEEP_TOKEN"), token}, {QStringLiteral("KEEP_CHOICE"), QStringLiteral("ms_MY")}});
        QCOMPARE(said.value(QStringLiteral("kept")), QStringLiteral("ok"));
        QCOMPARE(said.value(QStringLiteral("token")), token);

        // The other app finds nothing to send to its site, nor a choice of the first's; had it
        // found the token, its site would have refused it and it would have been removed.
        said = run(second, home, {{QStringLiteral("REFUSE"), QStringLiteral("1")}});
        QCOMPARE(said.value(QStringLiteral("token")), QStringLiteral("none"));
        QCOMPARE(said.value(QStringLiteral("choice")), QStringLiteral("none"));

        // The first still has its session and its choice.
        said = run(first, home, {{QStringLiteral("FORGET"), QStringLiteral("1")}});
        QCOMPARE(said.value(QStringLiteral("token")), token);
        QCOMPARE(said.value(QStringLiteral("choice")), QStringLiteral("ms_MY"));
        QCOMPARE(said.value(QStringLiteral("forgot")), QStringLiteral("ok"));
    }

    // Fault: two clients of different layouts running at once opened one picture-cache database
    // and one cache folder, and one's sweep deleted files the other had just written.
    void twoAppsAtOnceKeepTwoPictureCaches_data()
    {
        QTest::addColumn<Host>("other");
        QTest::newRow("another layout") << anotherLayout();
        QTest::newRow("another site") << anotherSite();
    }
    void twoAppsAtOnceKeepTwoPictureCaches()
    {
        QFETCH(Host, other);
        if (!built(other))
            QSKIP("no host of another layout is built here (configure with PELLORIN_OTHER_LAYOUTS=ON)");
        const Home home;
        QProcess running[2];
        Said said[2];
        const Host hosts[2] = {configured(), other};
        for (int i = 0; i < 2; ++i) {
            running[i].setProcessEnvironment(home.environment({{QStringLiteral("HOLD"), QStringLiteral("1")}}));
            running[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            running[i].start(hosts[i].path, {});
            QVERIFY2(running[i].waitForStarted(), qPrintable(running[i].errorString()));
        }
        for (int i = 0; i < 2; ++i)
            QVERIFY2(readUntil(running[i], QStringLiteral("holding"), said[i]), qPrintable(hosts[i].name));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(said[i].value(QStringLiteral("index")), QStringLiteral("ok"));
            QVERIFY(QFileInfo::exists(said[i].value(QStringLiteral("data")) + QStringLiteral("/image_cache.db")));
        }
        for (const QString& folder : {QStringLiteral("data"), QStringLiteral("cache")}) {
            const QString a = said[0].value(folder);
            const QString b = said[1].value(folder);
            QVERIFY2(!a.isEmpty() && a != b, qPrintable(a));
            QVERIFY2(!a.startsWith(b + u'/') && !b.startsWith(a + u'/'), qPrintable(a + u' ' + b));
        }
        for (QProcess& p : running) {
            p.kill();
            p.waitForFinished();
        }
    }

    // What the builds kept in one place (a session, a language, a picture) goes to the shipped
    // app, at its first start, and to no other app, before or after.
    void onlyTheShippedAppTakesOverTheSharedPlace()
    {
        if (!AppIdentity{QStringLiteral(PELLORIN_HOST_LAYOUT), QStringLiteral(PELLORIN_SITE_ORIGIN)}.isShippedApp())
            QSKIP("the configured build is not the shipped app (the Malaysia layout for the default site)");
        const Home home;
        const QString token = QStringLiteral("shared-session-") + QUuid::createUuid().toString(QUuid::Id128);
        QVERIFY(QCoro::waitFor(sharedStore().write(kToken, token)).ok);
        const QString sharedData = home.data() + QStringLiteral("/Pellorin");
        const QString sharedCache = home.cache() + QStringLiteral("/Pellorin");
        QVERIFY(writeFile(sharedData + QStringLiteral("/preferences.json"), R"({"locale_key": {"string": "ms_MY"}})"));
        QVERIFY(writeFile(sharedCache + QStringLiteral("/network_images/ab12"), "picture"));

        // Other apps never read the shared place, and leave it as it is.
        for (const Host& other : {anotherSite(), anotherLayout()}) {
            if (!built(other))
                continue;
            const Said said = run(other, home, {{QStringLiteral("REFUSE"), QStringLiteral("1")}});
            QVERIFY2(said.value(QStringLiteral("token")) == QLatin1String("none"), qPrintable(other.name));
            QVERIFY2(said.value(QStringLiteral("choice")) == QLatin1String("none"), qPrintable(other.name));
            QVERIFY2(said.value(QStringLiteral("pictures")).isEmpty(), qPrintable(other.name));
        }
        SecureReadResult shared = QCoro::waitFor(sharedStore().read(kToken));
        QCOMPARE(shared.value, token);
        QVERIFY(QFileInfo::exists(sharedData + QStringLiteral("/preferences.json")));
        QVERIFY(QFileInfo::exists(sharedCache + QStringLiteral("/network_images/ab12")));

        // The shipped app keeps its player logged in, in their language, with their pictures;
        // the shared place is empty afterwards.
        Said said = run(configured(), home);
        QCOMPARE(said.value(QStringLiteral("token")), token);
        QCOMPARE(said.value(QStringLiteral("choice")), QStringLiteral("ms_MY"));
        QCOMPARE(said.value(QStringLiteral("pictures")), QStringLiteral("ab12"));
        shared = QCoro::waitFor(sharedStore().read(kToken));
        QCOMPARE(int(shared.status), int(SecureReadResult::Status::NotFound));
        QVERIFY(!QFileInfo::exists(sharedData));
        QVERIFY(!QFileInfo::exists(sharedCache));

        // And so at every later start, from its own place.
        said = run(configured(), home, {{QStringLiteral("FORGET"), QStringLiteral("1")}});
        QCOMPARE(said.value(QStringLiteral("token")), token);
        QCOMPARE(said.value(QStringLiteral("choice")), QStringLiteral("ms_MY"));
        QCOMPARE(said.value(QStringLiteral("forgot")), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(AppsApartTest)
#include "tst_apps_apart.moc"
