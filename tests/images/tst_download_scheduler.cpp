// The picture downloads' scheduler on its own, with no network: a host's connections go to its
// downloads in the order asked, hosts do not share them, a download nobody waits for is never
// sent, one on its way that nobody waits for gives its connection to one waited for (one for
// each, after its wait), and nothing is sent after a stop.

#include "engine/download_scheduler.h"

#include <QSet>
#include <QtTest>

using engine::DownloadScheduler;
using Id = DownloadScheduler::Id;

namespace {

// A scheduler whose owner writes down what it was told to do.
struct Rig {
    QSet<Id> unwanted;  // the downloads nobody waits for any more
    QList<Id> sent;
    QList<Id> dropped;
    QList<Id> brokenOff;
    int wantedAsked = 0;  // how many times the scheduler asked whether a download is waited for
    DownloadScheduler scheduler;

    explicit Rig(int connectionsPerHost = 2, std::chrono::milliseconds giveWayAfter = std::chrono::milliseconds(0))
        : scheduler({connectionsPerHost, giveWayAfter},
                    {[this](Id id) {
                         ++wantedAsked;
                         return !unwanted.contains(id);
                     },
                     [this](Id id) { sent.append(id); }, [this](Id id) { dropped.append(id); },
                     [this](Id id) { brokenOff.append(id); }})
    {
    }
    void add(Id id, const QString& url) { scheduler.add(id, QUrl(url)); }
    void addAll(Id first, Id last, const QString& host = QStringLiteral("http://a"))
    {
        for (Id id = first; id <= last; ++id)
            add(id, host + QStringLiteral("/%1.png").arg(id));
    }
    // Nobody waits for `id` any more, and the scheduler is told.
    void withdraw(Id id)
    {
        unwanted.insert(id);
        scheduler.withdrawn(id);
    }
};

}  // namespace

class TstDownloadScheduler : public QObject {
    Q_OBJECT

private slots:
    void aHostsConnectionsGoInTheOrderAsked()
    {
        Rig rig(2);
        rig.addAll(1, 5);
        QCOMPARE(rig.sent, (QList<Id>{1, 2}));
        QCOMPARE(rig.scheduler.waitingCount(), 3);
        rig.scheduler.ended(2);
        QCOMPARE(rig.sent, (QList<Id>{1, 2, 3}));
        rig.scheduler.ended(1);
        rig.scheduler.ended(3);
        QCOMPARE(rig.sent, (QList<Id>{1, 2, 3, 4, 5}));
        QCOMPARE(rig.scheduler.waitingCount(), 0);
        QCOMPARE(rig.scheduler.sentCount(), 2);
        QVERIFY(rig.dropped.isEmpty());
        QVERIFY(rig.brokenOff.isEmpty());
    }

    void hostsHaveConnectionsOfTheirOwn_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("oneHost");
        QTest::newRow("one name") << "http://a/1.png" << "http://a/2.png" << true;
        QTest::newRow("a name in capitals") << "http://A/1.png" << "http://a/2.png" << true;
        QTest::newRow("two names") << "http://a/1.png" << "http://b/1.png" << false;
        QTest::newRow("two schemes") << "http://a/1.png" << "https://a/1.png" << false;
        QTest::newRow("another port") << "http://a:8080/1.png" << "http://a/2.png" << false;
        QTest::newRow("https's own port") << "https://a/1.png" << "https://a:443/2.png" << true;
        QTest::newRow("http's own port") << "http://a:80/1.png" << "http://a/2.png" << true;
        QTest::newRow("https's port over http") << "http://a:443/1.png" << "https://a/2.png" << false;
    }
    void hostsHaveConnectionsOfTheirOwn()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, oneHost);
        Rig rig(1);
        rig.add(1, first);
        rig.add(2, second);
        QCOMPARE(rig.sent, (oneHost ? QList<Id>{1} : QList<Id>{1, 2}));
        QCOMPARE(DownloadScheduler::hostOf(QUrl(first)) == DownloadScheduler::hostOf(QUrl(second)), oneHost);
    }

    void aDownloadNobodyWaitsForIsNeverSent()
    {
        Rig rig(1);
        rig.addAll(1, 4);
        // Withdrawn while it waits: dropped at once.
        rig.withdraw(3);
        QCOMPARE(rig.dropped, QList<Id>{3});
        QCOMPARE(rig.scheduler.waitingCount(), 2);
        // Its asker gone without a word: dropped when its turn comes.
        rig.unwanted.insert(2);
        rig.scheduler.ended(1);
        QCOMPARE(rig.sent, (QList<Id>{1, 4}));
        QCOMPARE(rig.dropped, (QList<Id>{3, 2}));
        QCOMPARE(rig.scheduler.waitingCount(), 0);
        QVERIFY(rig.brokenOff.isEmpty());
    }

    void aDownloadOnItsWayThatNobodyWaitsForGivesWay()
    {
        Rig rig(2);
        rig.addAll(1, 3);
        QCOMPARE(rig.sent, (QList<Id>{1, 2}));
        rig.withdraw(1);
        rig.withdraw(2);
        // One is broken off for the one waited for, not both; its end frees the connection.
        QCOMPARE(rig.brokenOff, QList<Id>{1});
        QCOMPARE(rig.sent, (QList<Id>{1, 2}));
        rig.scheduler.ended(1);
        QCOMPARE(rig.sent, (QList<Id>{1, 2, 3}));
        // Another one waited for takes the other.
        rig.add(4, QStringLiteral("http://a/4.png"));
        QCOMPARE(rig.brokenOff, (QList<Id>{1, 2}));
        rig.scheduler.ended(2);
        QCOMPARE(rig.sent, (QList<Id>{1, 2, 3, 4}));
        QVERIFY(rig.dropped.isEmpty());
    }

    void aDownloadStillWaitedForKeepsItsConnection()
    {
        Rig rig(2);
        rig.addAll(1, 3);
        rig.scheduler.update();
        QVERIFY(rig.brokenOff.isEmpty());
        // Nobody waits for the one still waiting: it does not take one either.
        rig.withdraw(3);
        QVERIFY(rig.brokenOff.isEmpty());
        QCOMPARE(rig.dropped, QList<Id>{3});
    }

    void aDownloadGivesWayOnlyAfterTheOtherWaited()
    {
        Rig rig(1, std::chrono::milliseconds(300));
        rig.addAll(1, 2);
        rig.withdraw(1);
        QVERIFY(rig.brokenOff.isEmpty());
        QTRY_COMPARE(rig.brokenOff, QList<Id>{1});
        rig.scheduler.ended(1);
        QCOMPARE(rig.sent, (QList<Id>{1, 2}));
    }

    // Fault: every event (a download asked for, ended or withdrawn) went through the whole
    // waiting list, asking of each download whether it was still waited for: after a fling,
    // hundreds of them at every frame. What an event costs does not grow with what waits.
    void anEventDoesNotGoThroughEveryWaitingDownload()
    {
        const auto askedFor = [](int waiting) {
            Rig rig(2);
            rig.addAll(1, Id(waiting));
            rig.addAll(5001, 5002, QStringLiteral("http://b"));
            const int before = rig.wantedAsked;
            // Downloads of another host come and go, one is withdrawn there, and one here.
            for (Id id = 5003; id < 5023; ++id) {
                rig.add(id, QStringLiteral("http://b/%1.png").arg(id));
                rig.scheduler.ended(id - 2);
            }
            rig.withdraw(3);
            rig.scheduler.ended(1);
            if (rig.sent.last() != 4 || rig.dropped != QList<Id>{3})
                return -1;
            return rig.wantedAsked - before;
        };
        const int few = askedFor(10);
        QVERIFY(few > 0);
        QCOMPARE(askedFor(2000), few);
    }

    void nothingIsSentAfterAStop()
    {
        Rig rig(1);
        rig.addAll(1, 2);
        rig.scheduler.stop();
        QCOMPARE(rig.scheduler.waitingCount(), 0);
        rig.scheduler.ended(1);
        rig.add(3, QStringLiteral("http://b/3.png"));
        rig.scheduler.update();
        QCOMPARE(rig.sent, QList<Id>{1});
        QVERIFY(rig.dropped.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstDownloadScheduler)
#include "tst_download_scheduler.moc"
