// When the disk cache of network pictures writes its index. Each write is a transaction on the
// GUI thread; written for every picture kept and every turn of the event loop that looked
// pictures up, it took a share of every frame of a lobby scrolled into rows whose pictures were
// arriving. The index is now written once the cache has been left alone for a moment, and what it
// then holds must be what the cache kept, also when the application quits before it was left
// alone.

#include "engine/image_cache.h"
#include "doubles/test_doubles.h"
#include "support/image_bytes.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <chrono>

using engine::ImageCache;
using engine::ImageResult;

class TestImageIndexWrites : public QObject {
    Q_OBJECT

    QHttpServer server_;
    quint16 port_ = 0;
    QHash<QString, int> hits_;
    test_doubles::Doubles doubles_;

    QUrl url(const QString& name) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/png/%2").arg(port_).arg(name));
    }

    ImageCache::Options options(std::chrono::milliseconds writeDelay, int maxFiles = 200)
    {
        ImageCache::Options o;
        o.directory = QDir(doubles_.appDirectories->cacheDirectory()).filePath(QStringLiteral("images"));
        o.maxFiles = maxFiles;
        o.indexWriteDelay = writeDelay;
        return o;
    }

    static bool fetch(ImageCache& cache, const QUrl& url)
    {
        std::optional<ImageResult> result;
        cache.request(url, nullptr, [&result](const ImageResult& r) { result = r; });
        return QTest::qWaitFor([&result] { return result.has_value(); }, 10000) && result->ok();
    }

    // The rows of the index as another connection reads them from the database file: picture name
    // (the last part of its address) -> order of use.
    QHash<QString, qint64> rowsOnDisk() const
    {
        QHash<QString, qint64> rows;
        const QString name = QStringLiteral("index-probe");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QDir(doubles_.sqlite->directory()).filePath(ImageCache::Options().databaseFile));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT url, last_use FROM cached_files"))) {
                    while (q.next())
                        rows.insert(QUrl(q.value(0).toString()).fileName(), q.value(1).toLongLong());
                }
            }
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }

private slots:
    void initTestCase()
    {
        const QByteArray red = test_support::plainPng(QSize(8, 8), Qt::red);
        server_.route("/png/<arg>", [this, red](const QString& id) {
            ++hits_[id];
            return QHttpServerResponse("image/png", red);
        });
        port_ = server_.listen(QHostAddress::LocalHost);
        QVERIFY(port_ != 0);
    }

    void init()
    {
        doubles_ = test_doubles::installAll();
        hits_.clear();
    }

    // Fault: each picture kept wrote its row at once, and each turn of the event loop that
    // looked pictures up wrote their marks of use.
    void aBusyCacheLeavesItsIndexUntilItIsLeftAlone()
    {
        ImageCache cache(options(std::chrono::hours(1)));
        for (const char* name : {"a", "b", "c"})
            QVERIFY(fetch(cache, url(QString::fromLatin1(name))));
        QVERIFY(cache.lookup(url(QStringLiteral("a"))));
        QCoreApplication::processEvents();
        QCOMPARE(cache.fileCount(), 3);
        QCOMPARE(rowsOnDisk().size(), 0);

        cache.flush();
        const QHash<QString, qint64> rows = rowsOnDisk();
        QCOMPARE(QSet<QString>(rows.keyBegin(), rows.keyEnd()), (QSet<QString>{"a", "b", "c"}));
        // The mark of use of the lookup is written with the rows: a is the most recently used.
        QVERIFY(rows.value("a") > rows.value("c"));
        QVERIFY(rows.value("c") > rows.value("b"));
    }

    // Left alone, the cache writes what changed without being asked.
    void theIndexIsWrittenOnceNothingChanges()
    {
        ImageCache cache(options(std::chrono::milliseconds(50)));
        QVERIFY(fetch(cache, url(QStringLiteral("a"))));
        QTRY_COMPARE(rowsOnDisk().size(), 1);
        const qint64 before = rowsOnDisk().value("a");
        QVERIFY(cache.lookup(url(QStringLiteral("a"))));
        QTRY_VERIFY(rowsOnDisk().value("a") > before);
    }

    // Left alone after a long scroll, the cache writes its changes a share at a time, and the
    // index still ends with every row and every mark of use.
    void aLongListOfChangesIsWrittenAShareAtATime()
    {
        ImageCache::Options o = options(std::chrono::milliseconds(50));
        o.indexWriteBatch = 2;
        ImageCache cache(o);
        const QStringList names{"a", "b", "c", "d", "e", "f"};
        for (const QString& name : names)
            QVERIFY(fetch(cache, url(name)));
        for (auto it = names.crbegin(); it != names.crend(); ++it)
            QVERIFY(cache.lookup(url(*it)));
        QTRY_COMPARE(rowsOnDisk().size(), 6);
        // The marks of use come last: a, looked up last, ends as the most recently used.
        QTRY_VERIFY(rowsOnDisk().value("a") > rowsOnDisk().value("b"));
        const QHash<QString, qint64> rows = rowsOnDisk();
        for (qsizetype i = 1; i < names.size(); ++i)
            QVERIFY2(rows.value(names[i - 1]) > rows.value(names[i]), qPrintable(names[i]));
    }

    // Pictures kept and used within the last second before quitting, with nothing written yet:
    // the exit's write keeps every row and mark of use (the process's cache never goes, so
    // nothing after it writes them).
    void theExitWritesWhatNothingWroteYet()
    {
        ImageCache cache(options(std::chrono::hours(1)));
        for (const char* name : {"a", "b"})
            QVERIFY(fetch(cache, url(QString::fromLatin1(name))));
        QVERIFY(cache.lookup(url(QStringLiteral("a"))));
        QCOMPARE(rowsOnDisk().size(), 0);
        cache.flushForExit();
        const QHash<QString, qint64> rows = rowsOnDisk();
        QCOMPARE(QSet<QString>(rows.keyBegin(), rows.keyEnd()), (QSet<QString>{"a", "b"}));
        QVERIFY(rows.value("a") > rows.value("b"));
    }

    // Pictures dropped and kept again before the index is written: it ends as the cache ended,
    // and a restart finds what the cache kept, from the disk.
    void theIndexEndsAsTheCacheEnded_data()
    {
        QTest::addColumn<QStringList>("fetched");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QStringList>("kept");
        // One file at most: each picture evicts the one before it.
        QTest::newRow("evicted, then kept again") << QStringList{"a", "b", "a"} << false << QStringList{"a"};
        QTest::newRow("kept, then evicted") << QStringList{"a", "b"} << false << QStringList{"b"};
        QTest::newRow("kept, then cleared") << QStringList{"a"} << true << QStringList{};
    }
    void theIndexEndsAsTheCacheEnded()
    {
        QFETCH(QStringList, fetched);
        QFETCH(bool, cleared);
        QFETCH(QStringList, kept);
        {
            ImageCache cache(options(std::chrono::hours(1), 1));
            for (const QString& name : fetched)
                QVERIFY(fetch(cache, url(name)));
            if (cleared)
                QVERIFY(cache.clear());
        }  // destroyed: what is left is written
        const QHash<QString, qint64> rows = rowsOnDisk();
        QCOMPARE(QSet<QString>(rows.keyBegin(), rows.keyEnd()), QSet<QString>(kept.cbegin(), kept.cend()));

        ImageCache again(options(std::chrono::hours(1), 1));
        QCOMPARE(again.fileCount(), int(kept.size()));
        for (const QString& name : kept) {
            const int hits = hits_.value(name);
            QVERIFY(again.cachedImage(url(name)).has_value());
            QVERIFY(fetch(again, url(name)));
            QCOMPARE(hits_.value(name), hits);
        }
    }

    // The process's own cache writes its index as the application quits: a player who leaves
    // within a second of pictures coming keeps them. Last: that cache lives to the end of the
    // program.
    void quittingWritesTheProcesssCache()
    {
        ImageCache& cache = ImageCache::shared();
        for (const char* name : {"q1", "q2"})
            QVERIFY(fetch(cache, url(QString::fromLatin1(name))));
        QVERIFY(cache.lookup(url(QStringLiteral("q1"))));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        const QHash<QString, qint64> rows = rowsOnDisk();
        QCOMPARE(QSet<QString>(rows.keyBegin(), rows.keyEnd()), (QSet<QString>{"q1", "q2"}));
        QVERIFY(rows.value("q1") > rows.value("q2"));
    }
};

QTEST_MAIN(TestImageIndexWrites)
#include "tst_image_index_writes.moc"
