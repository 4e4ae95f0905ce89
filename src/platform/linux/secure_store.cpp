#include "platform/linux/secure_store.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <qt6keychain/keychain.h>

namespace platform::desktop {

namespace {

// Watches one keychain job. It may outlive the call that started it: a job that answers after
// the time-out still has somewhere to land, and then both go away.
class JobWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QString text;
signals:
    void done();
};

QCoro::Task<JobWatch*> run(QKeychain::Job* job, QObject* owner, std::chrono::milliseconds timeout)
{
    auto* watch = new JobWatch(owner);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, watch, [watch](QKeychain::Job* j) {
        watch->finished = true;
        watch->error = j->error();
        watch->errorString = j->errorString();
        if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            watch->text = reader->textData();
        emit watch->done();
    });
    job->start();  // may answer at once (no backend at all)
    if (!watch->finished)
        co_await qCoro(watch, &JobWatch::done, timeout);
    if (!watch->finished) {
        QObject::connect(watch, &JobWatch::done, watch, &QObject::deleteLater);
        watch->errorString = QStringLiteral("the secure store did not answer in time");
    }
    co_return watch;
}

QString describe(const JobWatch& w)
{
    if (!w.finished)
        return w.errorString;
    switch (w.error) {
    case QKeychain::NoBackendAvailable: return QStringLiteral("no secure store is available: ") + w.errorString;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser: return QStringLiteral("the secure store refused access (locked?): ") + w.errorString;
    default: return QStringLiteral("the secure store failed: ") + w.errorString;
    }
}

// The Secret Service answers a lookup in a locked keyring (when its unlock prompt cannot be
// shown) exactly as a lookup of nothing. "Not found" only counts when the keyring that would
// hold the entry is open; anything else is a failure to read.
QCoro::Task<bool> defaultKeyringIsOpen(QObject* owner, std::chrono::milliseconds timeout)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return false;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, int(timeout.count())), owner);
    if (!watcher->isFinished())
        co_await qCoro(watcher, &QDBusPendingCallWatcher::finished, timeout);
    if (!watcher->isFinished()) {
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
        co_return false;
    }
    watcher->deleteLater();
    QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        // No default keyring at all: then nothing can have been stored in it either.
        co_return reply.error().type() == QDBusError::UnknownObject;
    }
    co_return !reply.value().variant().toBool();
}

}  // namespace

DesktopSecureStore::DesktopSecureStore(QString serviceName, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), service_(std::move(serviceName)), timeout_(timeout)
{
}

QCoro::Task<SecureReadResult> DesktopSecureStore::read(QString key)
{
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key);
    JobWatch* w = co_await run(job, this, timeout_);
    SecureReadResult result;
    if (w->finished && w->error == QKeychain::NoError) {
        result.status = SecureReadResult::Status::Found;
        result.value = w->text;
    } else if (w->finished && w->error == QKeychain::EntryNotFound) {
        if (co_await defaultKeyringIsOpen(this, timeout_)) {
            result.status = SecureReadResult::Status::NotFound;
        } else {
            result.status = SecureReadResult::Status::Failed;
            result.error = QStringLiteral("the secure store is locked");
        }
    } else {
        result.status = SecureReadResult::Status::Failed;
        result.error = describe(*w);
    }
    if (w->finished)
        w->deleteLater();
    co_return result;
}

QCoro::Task<SecureWriteResult> DesktopSecureStore::write(QString key, QString value)
{
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(value);
    JobWatch* w = co_await run(job, this, timeout_);
    SecureWriteResult result;
    result.ok = w->finished && w->error == QKeychain::NoError;
    if (!result.ok)
        result.error = describe(*w);
    if (w->finished)
        w->deleteLater();
    co_return result;
}

QCoro::Task<SecureWriteResult> DesktopSecureStore::remove(QString key)
{
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key);
    JobWatch* w = co_await run(job, this, timeout_);
    SecureWriteResult result;
    if (w->finished && (w->error == QKeychain::NoError || w->error == QKeychain::EntryNotFound)) {
        // Removing what is not there leaves the store as asked. But the Secret Service answers a
        // removal in a locked keyring as a removal of nothing, and the entry stays: only an open
        // keyring's answer counts.
        result.ok = co_await defaultKeyringIsOpen(this, timeout_);
        if (!result.ok)
            result.error = QStringLiteral("the secure store is locked");
    } else {
        result.error = describe(*w);
    }
    if (w->finished)
        w->deleteLater();
    co_return result;
}

}  // namespace platform::desktop

#include "secure_store.moc"
