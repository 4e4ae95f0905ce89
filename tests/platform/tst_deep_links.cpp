#include "platform/linux/deep_link_client.h"
#include "platform/linux/deep_links.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <cstring>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platform::desktop::DesktopDeepLinks;

class DeepLinksTest : public QObject {
    Q_OBJECT
private:
    static QString uniqueName() { return QStringLiteral("pellorin-dl-") + QUuid::createUuid().toString(QUuid::Id128); }

private slots:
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

    void laterLinkArrivesFromAnotherClient()
    {
        DesktopDeepLinks links(std::nullopt);
        const QString name = uniqueName();
        QVERIFY(links.listen(name));
        QSignalSpy received(&links, &DesktopDeepLinks::linkReceived);

        QLocalSocket peer;
        peer.connectToServer(name);
        QVERIFY(peer.waitForConnected(2000));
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
        peer.connectToServer(name);
        QVERIFY(peer.waitForConnected(2000));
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
        peer.connectToServer(name);
        QVERIFY(peer.waitForConnected(2000));
        peer.write(QByteArray("pellorin://x?") + QByteArray(DesktopDeepLinks::kMaxMessageBytes + 10, 'a'));
        QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);
    }

    // A client that crashed leaves its socket file behind; the next client must still take links.
    void staleSocketFromCrashedClientIsReplaced()
    {
        const QString name = uniqueName();
        const QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + name);
        {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
            QCOMPARE(::listen(fd, 1), 0);
            ::close(fd);  // ends like a killed process: the file stays, nobody answers
        }
        QVERIFY(QFile::exists(QString::fromLocal8Bit(path)));

        DesktopDeepLinks links(std::nullopt);
        QVERIFY(links.listen(name));
        QSignalSpy received(&links, &DesktopDeepLinks::linkReceived);
        QLocalSocket peer;
        peer.connectToServer(name);
        QVERIFY(peer.waitForConnected(2000));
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
        const QByteArray path = QFile::encodeName(platform::desktop::instanceSocketPath(name));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        ::close(fd);
        QVERIFY(!platform::desktop::forwardToRunningClient(name, QUrl("pellorin://open"), 1000));
        QFile::remove(QString::fromLocal8Bit(path));
    }

    void secondListenerOnALiveNameIsRefused()
    {
        const QString name = uniqueName();
        DesktopDeepLinks first(std::nullopt);
        QVERIFY(first.listen(name));
        DesktopDeepLinks second(std::nullopt);
        QVERIFY(!second.listen(name));
    }
};

QTEST_GUILESS_MAIN(DeepLinksTest)
#include "tst_deep_links.moc"
