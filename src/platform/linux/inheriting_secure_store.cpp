/*
 * Puts one store in front of another and moves entries across one key at a time, when the key is
 * first read. Each call waits for its turn on the key, then asks the own store, and goes on to the
 * shared one only while the key is not in settled_. That set lives in memory, so a new process has
 * to learn about each key again.
 */
#include "platform/linux/inheriting_secure_store.h"

#include <QDebug>

namespace platform::desktop {

InheritingSecureStore::InheritingSecureStore(std::unique_ptr<SecureStore> own, std::unique_ptr<SecureStore> shared,
                                             QObject* parent)
    : QObject(parent), own_(std::move(own)), shared_(std::move(shared))
{
}

InheritingSecureStore::~InheritingSecureStore() = default;

QCoro::Task<SecureReadResult> InheritingSecureStore::read(QString key)
{
    // Held in the coroutine's frame until it returns, so across every co_await below: no write or
    // removal of this key can slip in between reading the shared value and copying it.
    const TurnLine::Turn turn(&lines_, key);
    QCoro::Task<void> waited = turn.wait();
    co_await std::move(waited);

    QCoro::Task<SecureReadResult> ownRead = own_->read(key);
    SecureReadResult own = co_await std::move(ownRead);
    // Found and Failed both end here. A failed own read must not fall through, since the shared
    // value may be older than the one that could not be read.
    if (own.status != SecureReadResult::Status::NotFound || settled_.contains(key))
        co_return own;

    QCoro::Task<SecureReadResult> sharedRead = shared_->read(key);
    SecureReadResult shared = co_await std::move(sharedRead);
    if (shared.status == SecureReadResult::Status::NotFound) {
        settled_.insert(key);
        co_return own;
    }
    // A shared place that cannot be read may still hold the value: not "nothing stored".
    if (shared.failed())
        co_return shared;

    QCoro::Task<SecureWriteResult> copy = own_->write(key, shared.value);
    const SecureWriteResult copied = co_await std::move(copy);
    if (!copied.ok) {
        qWarning().noquote() << "secure store: a kept entry could not be moved to the app's own entries,"
                             << "it stays where it was:" << copied.error;
        co_return shared;
    }
    QCoro::Task<SecureWriteResult> drop = shared_->remove(key);
    const SecureWriteResult dropped = co_await std::move(drop);
    // When the drop fails the key stays unsettled, but later reads find the own copy and return
    // early, so only the next write or remove tries the drop again.
    if (dropped.ok)
        settled_.insert(key);
    else
        qWarning().noquote() << "secure store: a moved entry could not be removed from where it was:" << dropped.error;
    co_return shared;
}

QCoro::Task<SecureWriteResult> InheritingSecureStore::write(QString key, QString value)
{
    const TurnLine::Turn turn(&lines_, key);
    QCoro::Task<void> waited = turn.wait();
    co_await std::move(waited);

    QCoro::Task<SecureWriteResult> ownWrite = own_->write(key, std::move(value));
    const SecureWriteResult written = co_await std::move(ownWrite);
    // After a failed write the shared entry is left alone, as it may be the only copy of the
    // value.
    if (!written.ok || settled_.contains(key))
        co_return written;
    // An older value left in the shared place is no secret of the app's any more.
    QCoro::Task<SecureWriteResult> drop = shared_->remove(key);
    if ((co_await std::move(drop)).ok)
        settled_.insert(key);
    // The own write alone decides the result. A leftover in the shared store does no harm to
    // reads, which ask the own store first.
    co_return written;
}

QCoro::Task<SecureWriteResult> InheritingSecureStore::remove(QString key)
{
    const TurnLine::Turn turn(&lines_, key);
    QCoro::Task<void> waited = turn.wait();
    co_await std::move(waited);

    QCoro::Task<SecureWriteResult> ownRemoval = own_->remove(key);
    const SecureWriteResult removed = co_await std::move(ownRemoval);
    if (!removed.ok || settled_.contains(key))
        co_return removed;
    // Left there, the next read would take the removed entry over again.
    QCoro::Task<SecureWriteResult> sharedRemoval = shared_->remove(key);
    const SecureWriteResult sharedRemoved = co_await std::move(sharedRemoval);
    // Reported as a failure although the own entry is already gone: a later read would find the
    // shared value and copy it back, so the caller has to call remove again.
    if (!sharedRemoved.ok)
        co_return sharedRemoved;
    settled_.insert(key);
    co_return removed;
}

}  // namespace platform::desktop
