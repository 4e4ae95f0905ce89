#include "platform/linux/deep_link_client.h"
#include "platform/linux/deep_links.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::desktop::DesktopDeepLinks;

class DeepLinksTest : public QObject {
    Q_OBJECT
private:
    static QString uniqueName() { return QStringLiteral("pellorin-dl-") + QUuid::createUuid().toString(QUuid::Id128); }
    static QString pathOf(const QString& name) { return platform::desktop::instanceSocketPath(name); }
    // Every peer then runs, as far as the check can tell, as another local account.
    static void playStrangers() { platform::desktop::setTrustedPeerUserForTesting(::getuid() + 1); }
    // Connects `peer` to the listener of `name`, as a second launch does.
    static bool reach(QLocalSocket& peer, const QString& name)
    {
        peer.connectToServer(pathOf(name));
        return peer.waitForConnected(2000);
    }
    // Leaves a socket file under `name` that nobody answers on, as a client that crashed leaves it
    // (`listened`: the client had listened on it). False when the file could not be made.
    static bool leaveDeadSocket(const QString& name, bool listened)
    {
        const QByteArray path = QFile::encodeName(pathOf(name));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 && (!listened || ::listen(fd, 1) == 0);
        ::close(fd);
        return made;
    }

private slots:
    void cleanup() { platform::desktop::setTrustedPeerUserForTesting(std::nullopt); }

    // Fault: the socket sat in the shared temporary folder, where another account could take
    // the name first and swallow every launch and its link.
    void socketIsInTheUsersOwnRuntimeFolder_data()
    {
        QTest::addColumn<bool>("sessionNamesOne");
        QTest::newRow("the session's runtime folder") << true;
        QTest::newRow("none named: Qt makes one") << false;
    }
    void socketIsInTheUsersOwnRuntimeFolder()
    {
        QFETCH(bool, sessionNamesOne);
        const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] {
            if (before.isNull())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", before);
        });
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (sessionNamesOne)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        else
            qunsetenv("XDG_RUNTIME_DIR");

        const QString path = pathOf(QStringLiteral("pellorin-client-7"));
        const QFileInfo file(path);
        QCOMPARE(file.fileName(), QStringLiteral("pellorin-client-7"));
        if (sessionNamesOne)
            QCOMPARE(file.absolutePath(), QFileInfo(runtime.path()).canonicalFilePath());
        QVERIFY2(file.absolutePath() != QDir::tempPath(), qPrintable(path));
        // The folder is this user's alone.
        struct stat folder {};
        QCOMPARE(::stat(QFile::encodeName(file.absolutePath()).constData(), &folder), 0);
        QCOMPARE(folder.st_uid, ::getuid());
        QCOMPARE(folder.st_mode & 0777, mode_t(0700));
        // An absolute name is taken as it is (tests and tools choose their own place).
        QCOMPARE(pathOf(runtime.path() + QStringLiteral("/own")), runtime.path() + QStringLiteral("/own"));
    }

    // Only the user's own folder keeps others away from the socket; named anywhere else (a shared
    // folder, or out of the runtime folder by "..") the socket itself is the user's alone.
    void socketOutsideTheRuntimeFolderIsTheUsersAlone_data()
    {
        QTest::addColumn<bool>("climbsOut");
        QTest::newRow("absolute name") << false;
        QTest::newRow("name climbing out of the runtime folder") << true;
    }
    void socketOutsideTheRuntimeFolderIsTheUsersAlone()
    {
        QFETCH(bool, climbsOut);
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        QVERIFY(QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        const QString socket = shared.filePath(QStringLiteral("listener"));
        const QString runtime = QFileInfo(pathOf(QStringLiteral("x"))).absolutePath();
        const QString name = climbsOut ? QDir(runtime).relativeFilePath(socket) : socket;
        QVERIFY2(climbsOut == name.startsWith(QStringLiteral("..")), qPrintable(name));
        DesktopDeepLinks links(std::nullopt);
        QVERIFY(links.listen(name));
        struct stat file {};
        QCOMPARE(::stat(QFile::encodeName(socket).constData(), &file), 0);
        QVERIFY(S_ISSOCK(file.st_mode));
        QCOMPARE(file.st_mode & 0077, mode_t(0));
    }

    // A launch of another account is not listened to: its link is dropped unanswered.
    void peerOfAnotherUserIsRefused()
    {
        DesktopDeepLinks links(std::nullopt);
        const QString name = uniqueName();
        QVERIFY(links.listen(name));
        playStrangers();
        QSignalSpy received(&links, &DesktopDeepLinks::linkReceived);
        QSignalSpy activation(&links, &DesktopDeepLinks::activationRequested);
        QLocalSocket peer;
        QVERIFY(reach(peer, name));
        peer.write("pellorin://open?code=EVIL\n");
        peer.write("\n");
        QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(peer.readAll(), QByteArray());
        QCOMPARE(received.count(), 0);
        QCOMPARE(activation.count(), 0);
    }

    // A listener of another account is never handed a link; one of this user takes it.
    void forwardOnlyToAListenerOfThisUser_data()
    {
        QTest::addColumn<bool>("stranger");
        QTest::newRow("this user's listener") << false;
        QTest::newRow("another user's listener") << true;
    }
    void forwardOnlyToAListenerOfThisUser()
    {
        QFETCH(bool, stranger);
        // A plain listener that says "taken" to whatever it gets.
        const QString name = uniqueName();
        QLocalServer listener;
        QVERIFY(listener.listen(pathOf(name)));
        QByteArray heard;
        connect(&listener, &QLocalServer::newConnection, &listener, [&] {
            QLocalSocket* socket = listener.nextPendingConnection();
            connect(socket, &QLocalSocket::readyRead, socket, [&heard, socket] {
                heard += socket->readAll();
                if (heard.contains('\n'))
                    socket->write("ok\n");
            });
        });
        if (stranger)
            playStrangers();
        // The second launch runs beside this thread, whose event loop answers.
        bool taken = false;
        std::atomic<bool> done = false;
        std::thread second([&] {
            taken = platform::desktop::forwardToRunningClient(name, QUrl("pellorin://open?code=A1"), 5000);
            done = true;
        });
        const bool ended = QTest::qWaitFor([&] { return done.load(); }, 10000);
        second.join();
        QVERIFY(ended);
        QCoreApplication::processEvents();
        QCOMPARE(taken, !stranger);
        QCOMPARE(heard, stranger ? QByteArray() : QByteArray("pellorin://open?code=A1\n"));
    }
    void linkFromArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");  // empty: no link
        QTest::newRow("no arguments") << QStringList{"Pellorin"} << QString();
        QTest::newRow("app scheme kept as given")
            << QStringList{"Pellorin", "pellorin://open?code=AB%2012"} << "pellorin://open?code=AB%2012";
        QTest::newRow("options are skipped")
            << QStringList{"Pellorin", "--verbose", "https://site.test/x?shareCode=1"} << "https://site.test/x?shareCode=1";
        QTest::newRow("program name is not a link") << QStringList{"https://not.me/"} << QString();
        QTest::newRow("relative text is not a link") << QStringList{"Pellorin", "hello world"} << QString();
        QTest::newRow("first link wins")
            << QStringList{"Pellorin", "pellorin://a", "pellorin://b"} << "pellorin://a";
    }
    void linkFromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const std::optional<QUrl> link = platform::desktop::linkFromArguments(arguments);
        if (expected.isEmpty()) {
            QVERIFY(!link);
        } else {
            QVERIFY(link);
            QCOMPARE(QString::fromUtf8(link->toEncoded()), expected);
        }
    }

    // Fault: every client of the user had one name, so a build of another layout or for another
    // site took the launches of this one: it started nothing and showed nothing.
    void instanceNameIsOneAppsOwn_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("otherLayout");
        QTest::addColumn<QString>("otherOrigin");
        QTest::addColumn<bool>("same");
        const QString demo = QStringLiteral("http://127.0.0.1:8765");
        QTest::newRow("same layout and site") << "my" << demo << "my" << demo << true;
        QTest::newRow("another layout") << "my" << demo << "origin" << demo << false;
        QTest::newRow("template-5 and default") << "t5" << demo << "origin" << demo << false;
        QTest::newRow("another port") << "my" << demo << "my" << "http://127.0.0.1:8766" << false;
        QTest::newRow("another host") << "t5" << "https://play.example.com" << "t5" << "https://play.example.org" << false;
        QTest::newRow("host in capitals, final slash")
            << "origin" << "https://play.example.com" << "origin" << "HTTPS://Play.Example.com/" << true;
        // Fault: a site written with its scheme's own port was another app, while the picture
        // scheduler counted it as the same host.
        QTest::newRow("https's own port written out")
            << "my" << "https://play.example.com" << "my" << "https://play.example.com:443" << true;
        QTest::newRow("http's own port written out") << "t5" << "http://localhost" << "t5" << "http://LOCALHOST:80/" << true;
        QTest::newRow("https's port over http")
            << "my" << "https://play.example.com" << "my" << "http://play.example.com:443" << false;
    }
    void instanceNameIsOneAppsOwn()
    {
        QFETCH(QString, layout);
        QFETCH(QString, origin);
        QFETCH(QString, otherLayout);
        QFETCH(QString, otherOrigin);
        QFETCH(bool, same);
        const QByteArray saved = qgetenv("PELLORIN_INSTANCE_NAME");
        qunsetenv("PELLORIN_INSTANCE_NAME");
        const QString name = platform::desktop::defaultInstanceName(layout, origin);
        const QString other = platform::desktop::defaultInstanceName(otherLayout, otherOrigin);
        if (!saved.isEmpty())
            qputenv("PELLORIN_INSTANCE_NAME", saved);
        QCOMPARE(name == other, same);
        // This user's, and a name a socket in the runtime folder can have.
        QVERIFY2(name.startsWith(QStringLiteral("pellorin-%1-").arg(layout)), qPrintable(name));
        QVERIFY2(name.endsWith(QStringLiteral("-%1").arg(::getuid())), qPrintable(name));
        QVERIFY2(!name.contains(u'/') && name.size() < 48, qPrintable(name));
    }

    void laterLinkArrivesFromAnotherClient()
    {
        DesktopDeepLinks links(std::nullopt);
        const QString name = uniqueName();
        QVERIFY(links.listen(name));
        QSignalSpy received(&links, &DesktopDeepLinks::linkReceived);

        QLocalSocket peer;
        QVERIFY(reach(peer, name));
        peer.write("pellorin://share?shareCode=Q%2F1\n");
        QVERIFY(received.wait());
        QCOMPARE(received.first().first().toUrl().toEncoded(), QByteArray("pellorin://share?shareCode=Q%2F1"));
        QTRY_VERIFY(peer.bytesAvailable() > 0 || peer.canReadLine());
        QCOMPARE(peer.readAll(), QByteArray("ok\n"));
    }

    void emptyMessageAsksToComeToTheFront()
    {
        DesktopDeepLinks links(std::nullopt);
        const QString name = uniqueName();
        QVERIFY(links.listen(name));
        QSignalSpy activation(&links, &DesktopDeepLinks::activationRequested);
        QSignalSpy received(&links, &DesktopDeepLinks::linkReceived);
        QLocalSocket peer;
        QVERIFY(reach(peer, name));
        peer.write("\n");
        QVERIFY(activation.wait());
        QCOMPARE(received.count(), 0);
    }

    // A peer that streams bytes without ever ending its line is cut off, not buffered without end.
    void oversizedMessageIsDropped()
    {
        DesktopDeepLinks links(std::nullopt);
        const QString name = uniqueName();
        QVERIFY(links.listen(name));
        QSignalSpy received(&links, &DesktopDeepLinks::linkReceived);
        QLocalSocket peer;
        QVERIFY(reach(peer, name));
        peer.write(QByteArray("pellorin://x?") + QByteArray(DesktopDeepLinks::kMaxMessageBytes + 10, 'a'));
        QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);
    }

    // A client that crashed leaves its socket file behind; the next client must still take links.
    void staleSocketFromCrashedClientIsReplaced()
    {
        const QString name = uniqueName();
        // It ends like a killed process: the file stays, nobody answers.
        QVERIFY(leaveDeadSocket(name, true));
        QVERIFY(QFile::exists(pathOf(name)));

        DesktopDeepLinks links(std::nullopt);
        QVERIFY(links.listen(name));
        QSignalSpy received(&links, &DesktopDeepLinks::linkReceived);
        QLocalSocket peer;
        QVERIFY(reach(peer, name));
        peer.write("pellorin://open\n");
        QVERIFY(received.wait());
    }

    // The second launch's side, without QtNetwork: the running client takes the link and says so.
    void forwardedLinkReachesTheRunningClient_data()
    {
        QTest::addColumn<QString>("link");  // empty: a launch without a link
        QTest::newRow("link") << "pellorin://open?code=a%26b%3Dc";
        QTest::newRow("no link") << "";
    }
    void forwardedLinkReachesTheRunningClient()
    {
        QFETCH(QString, link);
        DesktopDeepLinks running(std::nullopt);
        const QString name = uniqueName();
        QVERIFY(running.listen(name));
        QSignalSpy received(&running, &DesktopDeepLinks::linkReceived);
        QSignalSpy activation(&running, &DesktopDeepLinks::activationRequested);
        const std::optional<QUrl> url = link.isEmpty() ? std::nullopt : std::optional<QUrl>(QUrl(link));
        // The client answers from this thread's event loop, so the second launch runs beside it.
        bool taken = false;
        std::thread second([&] { taken = platform::desktop::forwardToRunningClient(name, url, 5000); });
        QTRY_VERIFY(received.count() + activation.count() == 1);
        second.join();
        QVERIFY(taken);
        if (url)
            QCOMPARE(received.first().first().toUrl().toEncoded(), url->toEncoded());
        else
            QCOMPARE(activation.count(), 1);
    }

    void forwardWithoutARunningClientIsNotTaken()
    {
        QVERIFY(!platform::desktop::forwardToRunningClient(uniqueName(), QUrl("pellorin://open"), 1000));
        // A socket file nobody listens on, as a client that crashed leaves it.
        const QString name = uniqueName();
        QVERIFY(leaveDeadSocket(name, false));
        QVERIFY(!platform::desktop::forwardToRunningClient(name, QUrl("pellorin://open"), 1000));
        QFile::remove(pathOf(name));
    }

    void secondListenerOnALiveNameIsRefused()
    {
        const QString name = uniqueName();
        DesktopDeepLinks first(std::nullopt);
        QVERIFY(first.listen(name));
        DesktopDeepLinks second(std::nullopt);
        QVERIFY(!second.listen(name));
    }

    // Another account's listener on the name in this user's folder has no claim on it.
    void nameHeldByAnotherUserIsTakenBack()
    {
        const QString name = uniqueName();
        QLocalServer stranger;
        QVERIFY(stranger.listen(pathOf(name)));
        playStrangers();
        DesktopDeepLinks links(std::nullopt);
        QVERIFY(links.listen(name));
        platform::desktop::setTrustedPeerUserForTesting(std::nullopt);
        QSignalSpy received(&links, &DesktopDeepLinks::linkReceived);
        QLocalSocket peer;
        QVERIFY(reach(peer, name));
        peer.write("pellorin://open\n");
        QVERIFY(received.wait());
    }
};

QTEST_GUILESS_MAIN(DeepLinksTest)
#include "tst_deep_links.moc"
