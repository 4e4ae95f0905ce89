// No Secret Service at all: every call is a failure (no plain-text fallback), reported at once or
// after the time-out, never as "nothing stored". The same when the store's own library is missing.
#include "platform/linux/secure_store.h"
#include "platform/linux/secure_store_loader.h"

#include <QDir>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QtTest>

using platform::SecureReadResult;
using platform::desktop::DesktopSecureStore;
using platform::desktop::ModuleSecureStore;

class SecureStoreUnavailableTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir home_;
    QLocalServer silentBus_;

private slots:
    void initTestCase()
    {
        // A "session bus" that accepts the connection and never says a word, so only the
        // time-out can end a call. HOME is empty so no plain-text file could hide a failure.
        QVERIFY(silentBus_.listen(home_.filePath(QStringLiteral("bus"))));
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(silentBus_.fullServerName()));
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    void everyCallFails()
    {
        DesktopSecureStore store(QStringLiteral("com.pellorin.test"), std::chrono::milliseconds(500));
        const SecureReadResult read = QCoro::waitFor(store.read(QStringLiteral("token")));
        QCOMPARE(read.status, SecureReadResult::Status::Failed);
        QVERIFY(!read.error.isEmpty());
        const auto write = QCoro::waitFor(store.write(QStringLiteral("token"), QStringLiteral("s3cret")));
        QVERIFY(!write.ok);
        QVERIFY(!write.error.contains(QStringLiteral("s3cret")));
        QVERIFY(!QCoro::waitFor(store.remove(QStringLiteral("token"))).ok);
        // Nothing was written in the clear in place of the store.
        QDirIterator it(home_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                QVERIFY2(!f.readAll().contains("s3cret"), qPrintable(f.fileName()));
        }
    }

    void noBusAtAllFails()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(home_.filePath(QStringLiteral("nobody"))));
        DesktopSecureStore store(QStringLiteral("com.pellorin.test"), std::chrono::milliseconds(2000));
        QCOMPARE(QCoro::waitFor(store.read(QStringLiteral("token"))).status, SecureReadResult::Status::Failed);
    }

    // The host's store loads its library at the first call, not before; a library that cannot
    // be loaded fails every call, never answering "nothing stored".
    void libraryIsLoadedByTheFirstCall_data()
    {
        QTest::addColumn<bool>("libraryThere");
        QTest::newRow("library there") << true;
        QTest::newRow("library missing") << false;
    }
    void libraryIsLoadedByTheFirstCall()
    {
        QFETCH(bool, libraryThere);
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(home_.filePath(QStringLiteral("nobody"))));
        ModuleSecureStore store(QStringLiteral("com.pellorin.test"),
                                libraryThere ? ModuleSecureStore::defaultCandidates()
                                             : QStringList{home_.filePath(QStringLiteral("libmissing.so"))});
        QVERIFY(!store.isLoaded());
        const SecureReadResult read = QCoro::waitFor(store.read(QStringLiteral("token")));
        QCOMPARE(read.status, SecureReadResult::Status::Failed);  // no bus: the real store fails too
        QCOMPARE(store.isLoaded(), libraryThere);
        QCOMPARE(store.loadError().isEmpty(), libraryThere);
        QVERIFY(!QCoro::waitFor(store.write(QStringLiteral("token"), QStringLiteral("s3cret"))).ok);
        QVERIFY(!QCoro::waitFor(store.remove(QStringLiteral("token"))).ok);
    }
};

QTEST_GUILESS_MAIN(SecureStoreUnavailableTest)
#include "tst_secure_store_unavailable.moc"
