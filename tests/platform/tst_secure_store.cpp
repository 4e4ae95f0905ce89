// The secure store against a real Secret Service, started for this test by with-secret-service.sh.
#include "platform/linux/secure_store.h"

#include <QCoroTask>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

using platform::SecureReadResult;
using platform::desktop::DesktopSecureStore;

namespace {
// Runs an event loop until the task is done and hands back its result, so a test can call the
// asynchronous store as if it were synchronous.
template <typename T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kLogin = QStringLiteral("/org/freedesktop/secrets/collection/login");

// A secret as the Secret Service carries it (D-Bus "(oayays)").
struct Secret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// The fields go out in the order of the signature: object path, two byte arrays, string. Another
// order would change the D-Bus type of the structure.
QDBusArgument& operator<<(QDBusArgument& out, const Secret& secret)
{
    out.beginStructure();
    out << secret.session << secret.parameters << secret.value << secret.contentType;
    out.endStructure();
    return out;
}

// Reads the fields in the order they are written above. Registering the type with D-Bus needs both
// operators, though these tests only send secrets.
const QDBusArgument& operator>>(const QDBusArgument& in, Secret& secret)
{
    in.beginStructure();
    in >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    in.endStructure();
    return in;
}
}  // namespace

// Has to stand at global scope and ahead of the first QVariant made from a Secret, which is why
// the unnamed namespace is closed here and opened again.
Q_DECLARE_METATYPE(Secret)

namespace {
// Locks the login keyring, as the desktop does when the screen locks.
bool lockLoginKeyring()
{
    QDBusMessage lock = QDBusMessage::createMethodCall(kSecrets, QStringLiteral("/org/freedesktop/secrets"),
                                                       QStringLiteral("org.freedesktop.Secret.Service"),
                                                       QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(kLogin)});
    // A blocking call: the answer is back before this returns. True means a reply that is no
    // error; what the reply lists is not looked at.
    return QDBusConnection::sessionBus().call(lock).type() == QDBusMessage::ReplyMessage;
}

// Opens it again with its password, without the prompt a desktop would show (gnome-keyring's own
// interface; the session that carries the password lives on this connection).
bool unlockLoginKeyring()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage open = QDBusMessage::createMethodCall(kSecrets, QStringLiteral("/org/freedesktop/secrets"),
                                                       QStringLiteral("org.freedesktop.Secret.Service"),
                                                       QStringLiteral("OpenSession"));
    // The second argument is wrapped so that it travels as a D-Bus variant and not as a bare
    // string.
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = bus.call(open);
    // The session path is the second argument of the reply, so the count is checked before it is
    // taken.
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2)
        return false;
    // Must come before a Secret is sent, or Qt D-Bus does not know how to write it. Registering
    // again on a later call does no harm.
    qDBusRegisterMetaType<Secret>();
    // The password comes from the environment the test was started with. The parameters stay
    // empty, as a plain session encrypts nothing.
    const Secret password{opened.arguments().at(1).value<QDBusObjectPath>(), {},
                          qgetenv("PELLORIN_KEYRING_PASSWORD"), QStringLiteral("text/plain")};
    QDBusMessage unlock = QDBusMessage::createMethodCall(
        kSecrets, QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
        QStringLiteral("UnlockWithMasterPassword"));
    unlock << QVariant::fromValue(QDBusObjectPath(kLogin)) << QVariant::fromValue(password);
    return bus.call(unlock).type() == QDBusMessage::ReplyMessage;
}
}  // namespace

class SecureStoreTest : public QObject {
    Q_OBJECT
private:
    // The process that is stopped and continued below; above zero once initTestCase has passed.
    pid_t keyringPid_ = 0;
    const QString service_ = QStringLiteral("com.pellorin.test");

private slots:
    void initTestCase()
    {
        // A variable that is unset or no number reads as 0. That must not reach kill(), where 0
        // signals the whole process group of the test and a negative number another group. A
        // failure here keeps the tests from running.
        keyringPid_ = pid_t(qEnvironmentVariableIntValue("PELLORIN_KEYRING_PID"));
        if (keyringPid_ <= 0)
            QFAIL("run through with-secret-service.sh: no Secret Service of the test's own");
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("token") << QStringLiteral("eyJhbGciOi.payload.sig");
        QTest::newRow("non-latin and quotes") << QStringLiteral("密码 \"x\" 'y' \\ ñ");
        // A stored empty value has to read as Found, which sets it apart from an entry that is not
        // there.
        QTest::newRow("empty") << QString();
        QTest::newRow("long") << QString(4096, QLatin1Char('k'));
    }
    void roundTrip()
    {
        QFETCH(QString, value);
        DesktopSecureStore store(service_);
        // The row's name is part of the key, so no row meets an entry left by another.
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
        // The same login keyring under another service name: the key "token" written through the
        // first store must not be found through this one.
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
        // Keeps the default time-out, for the write before the service stops and the read after it
        // goes on.
        DesktopSecureStore store(service_);
        QVERIFY(await(store.write(QStringLiteral("kept"), QStringLiteral("secret-1"))).ok);

        DesktopSecureStore impatient(service_, std::chrono::milliseconds(400));
        // SIGSTOP freezes the process but leaves its bus connection open, so calls get no answer
        // rather than an error and the 400 ms limit has to end them.
        QCOMPARE(::kill(keyringPid_, SIGSTOP), 0);
        const SecureReadResult read = await(impatient.read(QStringLiteral("kept")));
        const auto write = await(impatient.write(QStringLiteral("late"), QStringLiteral("x")));
        // Continued before any result is checked: a failed check returns from the test at once and
        // would leave the service frozen for the tests that follow.
        QCOMPARE(::kill(keyringPid_, SIGCONT), 0);

        QCOMPARE(read.status, SecureReadResult::Status::Failed);
        QVERIFY(!read.error.isEmpty());
        // Error texts may end up in logs, so they must not carry the stored value.
        QVERIFY(!read.error.contains(QStringLiteral("secret-1")));
        QVERIFY(!write.ok);  // not reported done, though the service may still carry it out late
        const SecureReadResult after = await(store.read(QStringLiteral("kept")));
        QCOMPARE(after.status, SecureReadResult::Status::Found);
        QCOMPARE(after.value, QStringLiteral("secret-1"));
    }

    // Regression: a locked keyring answers a removal as it answers a removal of nothing, and that
    // counted as removed: a log-out left the kept session on the device and said nothing.
    void removalFromALockedKeyringFailsAndKeepsTheEntry()
    {
        DesktopSecureStore store(service_, std::chrono::seconds(5));
        QVERIFY(await(store.write(QStringLiteral("kept-token"), QStringLiteral("tok-SECRET"))).ok);
        QVERIFY(lockLoginKeyring());
        const auto removed = await(store.remove(QStringLiteral("kept-token")));
        // Opened again before the checks, for the same reason: a check that fails in between would
        // leave the keyring locked for the next test.
        QVERIFY(unlockLoginKeyring());

        QVERIFY(!removed.ok);
        QVERIFY(removed.error.contains(QStringLiteral("locked")));
        QVERIFY(!removed.error.contains(QStringLiteral("SECRET")));
        // The entry is read back to show that the refused removal left it whole.
        const SecureReadResult after = await(store.read(QStringLiteral("kept-token")));
        QCOMPARE(after.status, SecureReadResult::Status::Found);
        QCOMPARE(after.value, QStringLiteral("tok-SECRET"));
        // Open again, the same removal goes through.
        QVERIFY(await(store.remove(QStringLiteral("kept-token"))).ok);
        QCOMPARE(await(store.read(QStringLiteral("kept-token"))).status, SecureReadResult::Status::NotFound);
    }

    // Last: the keyring is left locked.
    void lockedKeyringReportsFailure()
    {
        DesktopSecureStore store(service_, std::chrono::seconds(5));
        // Written while the keyring is open, so the entry exists and a later "not found" would be
        // a wrong answer.
        QVERIFY(await(store.write(QStringLiteral("locked-key"), QStringLiteral("v"))).ok);
        QProcess lock;
        // Asks for the lock from another process. With --print-reply, dbus-send waits for the
        // answer, so the lock request has been answered by the time it exits, and an error reply
        // gives an exit code other than 0.
        lock.start(QStringLiteral("dbus-send"),
                   {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                    QStringLiteral("--dest=org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                    QStringLiteral("org.freedesktop.Secret.Service.Lock"),
                    QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login")});
        QVERIFY(lock.waitForFinished());
        QCOMPARE(lock.exitCode(), 0);
        const SecureReadResult read = await(store.read(QStringLiteral("locked-key")));
        // Failed and not NotFound: a caller must be able to tell a locked keyring from one without
        // the entry.
        QCOMPARE(read.status, SecureReadResult::Status::Failed);
        QVERIFY(!await(store.write(QStringLiteral("locked-key"), QStringLiteral("w"))).ok);
    }
};

QTEST_GUILESS_MAIN(SecureStoreTest)
#include "tst_secure_store.moc"
