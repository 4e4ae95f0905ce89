// The secure store against a real Secret Service, started for this test by with-secret-service.sh.
#include "platform/linux/secure_store.h"

#include <QCoroTask>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

using platform::SecureReadResult;
using platform::desktop::DesktopSecureStore;

namespace {
template <typename T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}
}  // namespace

class SecureStoreTest : public QObject {
    Q_OBJECT
private:
    pid_t keyringPid_ = 0;
    const QString service_ = QStringLiteral("com.pellorin.test");

private slots:
    void initTestCase()
    {
        keyringPid_ = pid_t(qEnvironmentVariableIntValue("PELLORIN_KEYRING_PID"));
        if (keyringPid_ <= 0)
            QFAIL("run through with-secret-service.sh: no Secret Service of the test's own");
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("token") << QStringLiteral("eyJhbGciOi.payload.sig");
        QTest::newRow("non-latin and quotes") << QStringLiteral("密码 \"x\" 'y' \\ ñ");
        QTest::newRow("empty") << QString();
        QTest::newRow("long") << QString(4096, QLatin1Char('k'));
    }
    void roundTrip()
    {
        QFETCH(QString, value);
        DesktopSecureStore store(service_);
        const QString key = QStringLiteral("round-") + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(await(store.write(key, value)).ok);
        SecureReadResult read = await(store.read(key));
        QCOMPARE(read.status, SecureReadResult::Status::Found);
        QCOMPARE(read.value, value);
        // Overwrite, then remove.
        QVERIFY(await(store.write(key, value + QStringLiteral("2"))).ok);
        QCOMPARE(await(store.read(key)).value, value + QStringLiteral("2"));
        QVERIFY(await(store.remove(key)).ok);
        QCOMPARE(await(store.read(key)).status, SecureReadResult::Status::NotFound);
        // Removing what is not there is no failure.
        QVERIFY(await(store.remove(key)).ok);
    }

    void keysAndServicesAreSeparate()
    {
        DesktopSecureStore store(service_);
        DesktopSecureStore other(QStringLiteral("com.pellorin.other"));
        QVERIFY(await(store.write(QStringLiteral("token"), QStringLiteral("mine"))).ok);
        QVERIFY(await(store.write(QStringLiteral("account"), QStringLiteral("alice"))).ok);
        QCOMPARE(await(other.read(QStringLiteral("token"))).status, SecureReadResult::Status::NotFound);
        QCOMPARE(await(store.read(QStringLiteral("token"))).value, QStringLiteral("mine"));
        QCOMPARE(await(store.read(QStringLiteral("account"))).value, QStringLiteral("alice"));
    }

    // A service that stops answering is a failure after the time-out, not "nothing stored", and
    // what was stored is still there once it answers again.
    void unresponsiveServiceFailsInTimeAndLosesNothing()
    {
        DesktopSecureStore store(service_);
        QVERIFY(await(store.write(QStringLiteral("kept"), QStringLiteral("secret-1"))).ok);

        DesktopSecureStore impatient(service_, std::chrono::milliseconds(400));
        QCOMPARE(::kill(keyringPid_, SIGSTOP), 0);
        const SecureReadResult read = await(impatient.read(QStringLiteral("kept")));
        const auto write = await(impatient.write(QStringLiteral("late"), QStringLiteral("x")));
        QCOMPARE(::kill(keyringPid_, SIGCONT), 0);

        QCOMPARE(read.status, SecureReadResult::Status::Failed);
        QVERIFY(!read.error.isEmpty());
        QVERIFY(!read.error.contains(QStringLiteral("secret-1")));
        QVERIFY(!write.ok);  // not reported done, though the service may still carry it out late
        const SecureReadResult after = await(store.read(QStringLiteral("kept")));
        QCOMPARE(after.status, SecureReadResult::Status::Found);
        QCOMPARE(after.value, QStringLiteral("secret-1"));
    }

    // Last: a locked keyring cannot be unlocked again without a prompt.
    void lockedKeyringReportsFailure()
    {
        DesktopSecureStore store(service_, std::chrono::seconds(5));
        QVERIFY(await(store.write(QStringLiteral("locked-key"), QStringLiteral("v"))).ok);
        QProcess lock;
        lock.start(QStringLiteral("dbus-send"),
                   {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                    QStringLiteral("--dest=org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                    QStringLiteral("org.freedesktop.Secret.Service.Lock"),
                    QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login")});
        QVERIFY(lock.waitForFinished());
        QCOMPARE(lock.exitCode(), 0);
        const SecureReadResult read = await(store.read(QStringLiteral("locked-key")));
        QCOMPARE(read.status, SecureReadResult::Status::Failed);
        QVERIFY(!await(store.write(QStringLiteral("locked-key"), QStringLiteral("w"))).ok);
    }
};

QTEST_GUILESS_MAIN(SecureStoreTest)
#include "tst_secure_store.moc"
