// The real host program, run with a stand-in App: the launch URL reaches the deep-link service
// unchanged, the services arrive in their fixed order, and a second launch's URL reaches the
// running client as a later link while the second process ends, saying so; a launch of another
// layout is another app, which starts a client of its own.
#include "support/loaded_libraries.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

class HostLaunchTest : public QObject {
    Q_OBJECT
private:
    QProcessEnvironment environment(const QString& instance) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PELLORIN_APP_LIBRARY"), QStringLiteral(PELLORIN_PROBE_APP));
        env.insert(QStringLiteral("PELLORIN_INSTANCE_NAME"), instance);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
        return env;
    }
    // The client's own socket name, as a player's launches have it, in a runtime folder of the
    // test's own: no client of the machine's user hears of these launches.
    QProcessEnvironment ownRuntimeEnvironment() const
    {
        QProcessEnvironment env = environment(QString());
        env.remove(QStringLiteral("PELLORIN_INSTANCE_NAME"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        return env;
    }
    static QString uniqueInstance() { return QStringLiteral("pellorin-test-") + QUuid::createUuid().toString(QUuid::Id128); }

    // Reads the first client's lines until one starts with the prefix.
    static QString waitForLine(QProcess& p, const QString& prefix, QStringList& seen)
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            while (p.canReadLine()) {
                const QString line = QString::fromUtf8(p.readLine()).trimmed();
                seen << line;
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            }
            if (!p.waitForReadyRead(200) && p.state() == QProcess::NotRunning)
                break;
        }
        qWarning() << "lines so far:" << seen;
        return {};
    }

    QTemporaryDir home_;
    QTemporaryDir runtime_;

private slots:
    void launchLinkAndLaterLink_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("app scheme with referral code") << "pellorin://open?code=AB12cd" << "pellorin://share?shareCode=XYZ%2B9";
        QTest::newRow("https link with encoded query") << "https://example.test/p?a=%20b&c=d%26e#frag"
                                                       << "https://example.test/s?shareCode=%E4%BD%A0";
    }
    void launchLinkAndLaterLink()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString instance = uniqueInstance();
        QProcess client;
        client.setProcessEnvironment(environment(instance));
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client.start(QStringLiteral(PELLORIN_HOST), {first});
        QVERIFY2(client.waitForStarted(), qPrintable(client.errorString()));
        QStringList seen;
        // The launch frame was shown and drawn before the application was loaded, and its logo
        // was read without loading any image plugin (each brings libraries of its own).
        QCOMPARE(waitForLine(client, QStringLiteral("frame:"), seen), QStringLiteral("drawn"));
        QCOMPARE(waitForLine(client, QStringLiteral("image plugins:"), seen), QStringLiteral("none"));
        QCOMPARE(waitForLine(client, QStringLiteral("order:"), seen), QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
        QCOMPARE(waitForLine(client, QStringLiteral("initial:"), seen), first);

        QProcess secondLaunch;
        secondLaunch.setProcessEnvironment(environment(instance));
        secondLaunch.setProcessChannelMode(QProcess::ForwardedChannels);
        secondLaunch.start(QStringLiteral(PELLORIN_HOST), {second});
        QVERIFY(secondLaunch.waitForFinished(30000));
        QCOMPARE(secondLaunch.exitStatus(), QProcess::NormalExit);
        QCOMPARE(secondLaunch.exitCode(), 0);

        QCOMPARE(waitForLine(client, QStringLiteral("later:"), seen), second);
        QVERIFY(client.waitForFinished(30000));
        QCOMPARE(client.exitCode(), 0);
    }

    // Fault: a second launch that the running client took ended at once and printed nothing, so
    // a start that showed no window looked like one that failed.
    void secondLaunchIsTakenOnlyByTheSameApp_data()
    {
        QTest::addColumn<bool>("otherLayout");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("firstHears");
        const QString app = QStringLiteral("Pellorin (layout " PELLORIN_HOST_LAYOUT ", site " PELLORIN_SITE_ORIGIN ")");
        const QString link = QStringLiteral("pellorin://open?code=Z9y8");
        QTest::newRow("same app, a link") << false << link
                                          << app + QStringLiteral(" already runs: the link was handed to it: ") + link
                                          << QStringLiteral("later:") + link;
        QTest::newRow("same app, no link") << false << QString()
                                           << app + QStringLiteral(" already runs: its window was brought to the front.")
                                           << QStringLiteral("activated");
        QTest::newRow("another layout, a link") << true << link << QString() << QString();
        QTest::newRow("another layout, no link") << true << QString() << QString() << QString();
    }
    void secondLaunchIsTakenOnlyByTheSameApp()
    {
        QFETCH(bool, otherLayout);
        QFETCH(QString, link);
        QFETCH(QString, said);
        QFETCH(QString, firstHears);
        const QString otherHost = QStringLiteral(PELLORIN_OTHER_HOST);
        if (otherLayout && otherHost.isEmpty())
            QSKIP("no host of another layout is built here (configure with PELLORIN_OTHER_LAYOUTS=ON)");
        QVERIFY(runtime_.isValid());
        QProcess first;
        first.setProcessEnvironment(ownRuntimeEnvironment());
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QStringLiteral(PELLORIN_HOST), {});
        QVERIFY2(first.waitForStarted(), qPrintable(first.errorString()));
        QStringList seen;
        QCOMPARE(waitForLine(first, QStringLiteral("initial:"), seen), QStringLiteral("none"));

        const QStringList arguments = link.isEmpty() ? QStringList() : QStringList{link};
        QProcess second;
        second.setProcessEnvironment(ownRuntimeEnvironment());
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(otherLayout ? otherHost : QStringLiteral(PELLORIN_HOST), arguments);
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        if (otherLayout) {
            // Its own client, with its own start.
            QStringList secondSeen;
            QCOMPARE(waitForLine(second, QStringLiteral("initial:"), secondSeen), link.isEmpty() ? QStringLiteral("none") : link);
            second.kill();
            second.waitForFinished();
            QVERIFY2(!secondSeen.join(u'\n').contains(QLatin1String("already runs")), qPrintable(secondSeen.join(u'\n')));
            // The first client heard nothing of it: the next it hears is a launch of its own app.
            const QString own = QStringLiteral("pellorin://open?code=own1");
            QProcess third;
            third.setProcessEnvironment(ownRuntimeEnvironment());
            third.setProcessChannelMode(QProcess::ForwardedChannels);
            third.start(QStringLiteral(PELLORIN_HOST), {own});
            QVERIFY(third.waitForFinished(30000));
            QCOMPARE(third.exitCode(), 0);
            const qsizetype before = seen.size();
            QCOMPARE(waitForLine(first, QStringLiteral("later:"), seen), own);
            QCOMPARE(seen.mid(before), QStringList{QStringLiteral("later:") + own});
        } else {
            QVERIFY(second.waitForFinished(30000));
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            const QString output = QString::fromUtf8(second.readAll());
            QVERIFY2(output.split(u'\n').contains(said), qPrintable(output));
            const qsizetype colon = firstHears.indexOf(u':');
            const QString prefix = colon < 0 ? firstHears : firstHears.left(colon + 1);
            waitForLine(first, prefix, seen);
            QCOMPARE(seen.last(), firstHears);
        }
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
    }

    // The launch frame is drawn before anything it does not need is loaded: the host links no
    // network, database, key store or WebSocket library (the services and App bring them later).
    void hostLinksOnlyWhatTheLaunchFrameNeeds()
    {
        const QByteArray libraries = loaded_libraries::linkedLibraries(QStringLiteral(PELLORIN_HOST), true);
        QVERIFY2(libraries.contains("libQt6Widgets"), libraries.constData());  // ldd did list them
        for (const char* library : {"libQt6Network", "libQt6Sql", "libqt6keychain", "libQt6WebSockets", "libApp"})
            QVERIFY2(!libraries.contains(library), library);
    }

    // Neither App nor the services link a key store, database or WebSocket library: they load
    // with their first use (a stored session read, the image index opened after the first frame,
    // the push channel's first connection), not with the first page.
    void appAndServicesLinkNoLibraryOfALaterUse_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("App") << QStringLiteral(PELLORIN_APP_LIBRARY);
        QTest::newRow("services") << QStringLiteral(PELLORIN_DESKTOP_SERVICES_LIBRARY);
    }

    void appAndServicesLinkNoLibraryOfALaterUse()
    {
        QFETCH(QString, library);
        const QByteArray needed = loaded_libraries::linkedLibraries(library, false);
        QVERIFY2(needed.contains("libQt6Widgets"), needed.constData());  // the list was read
        for (const char* later : {"libqt6keychain", "libQt6DBus", "libQt6Sql", "libQt6WebSockets", "libQt6WebEngine"})
            QVERIFY2(!needed.contains(later), later);
    }

    void launchWithoutLinkHasNoInitialLink()
    {
        QProcess client;
        client.setProcessEnvironment(environment(uniqueInstance()));
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client.start(QStringLiteral(PELLORIN_HOST), {QStringLiteral("--some-option"), QStringLiteral("not a url")});
        QVERIFY(client.waitForStarted());
        QStringList seen;
        QCOMPARE(waitForLine(client, QStringLiteral("initial:"), seen), QStringLiteral("none"));
        client.kill();
        client.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(HostLaunchTest)
#include "tst_host_launch.moc"
