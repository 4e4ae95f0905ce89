#include "platform/linux/inheriting_secure_store.h"

#include <QCoroSignal>
#include <QDebug>

namespace platform::desktop {

InheritingSecureStore::InheritingSecureStore(std::unique_ptr<SecureStore> own, std::unique_ptr<SecureStore> shared,
                                             QObject* parent)
    : QObject(parent), own_(std::move(own)), shared_(std::move(shared))
{
}

InheritingSecureStore::~InheritingSecureStore() = default;

InheritingSecureStore::Turn::Turn(InheritingSecureStore* store, QString key)
    : store_(store), key_(std::move(key)), ticket_(store->nextTicket_++)
{
    store_->lines_[key_].append(ticket_);
}

InheritingSecureStore::Turn::~Turn()
{
    store_->leaveLine(key_, ticket_);
}

QCoro::Task<void> InheritingSecureStore::waitForTurn(QString key, quint64 ticket)
{
    while (lines_.value(key).value(0, ticket) != ticket)
        co_await qCoro(this, &InheritingSecureStore::turnEnded);
}

void InheritingSecureStore::leaveLine(const QString& key, quint64 ticket)
{
    const auto line = lines_.find(key);
    if (line == lines_.end())
        return;
    const bool wasRunning = line->value(0) == ticket;
    line->removeOne(ticket);
    if (line->isEmpty())
        lines_.erase(line);
    // Told on the next turn of the event loop: the next call does not start inside the end of
    // this one's frame.
    if (wasRunning)
        QMetaObject::invokeMethod(this, &InheritingSecureStore::turnEnded, Qt::QueuedConnection);
}

QCoro::Task<SecureReadResult> InheritingSecureStore::read(QString key)
{
    const Turn turn(this, key);
    QCoro::Task<void> waited = waitForTurn(key, turn.ticket());
    co_await std::move(waited);

    QCoro::Task<SecureReadResult> ownRead = own_->read(key);
    SecureReadResult own = co_await std::move(ownRead);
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
    if (dropped.ok)
        settled_.insert(key);
    else
        qWarning().noquote() << "secure store: a moved entry could not be removed from where it was:" << dropped.error;
    co_return shared;
}

QCoro::Task<SecureWriteResult> InheritingSecureStore::write(QString key, QString value)
{
    const Turn turn(this, key);
    QCoro::Task<void> waited = waitForTurn(key, turn.ticket());
    co_await std::move(waited);

    QCoro::Task<SecureWriteResult> ownWrite = own_->write(key, std::move(value));
    const SecureWriteResult written = co_await std::move(ownWrite);
    if (!written.ok || settled_.contains(key))
        co_return written;
    // An older value left in the shared place is no secret of the app's any more.
    QCoro::Task<SecureWriteResult> drop = shared_->remove(key);
    if ((co_await std::move(drop)).ok)
        settled_.insert(key);
    co_return written;
}

QCoro::Task<SecureWriteResult> InheritingSecureStore::remove(QString key)
{
    const Turn turn(this, key);
    QCoro::Task<void> waited = waitForTurn(key, turn.ticket());
    co_await std::move(waited);

    QCoro::Task<SecureWriteResult> ownRemoval = own_->remove(key);
    const SecureWriteResult removed = co_await std::move(ownRemoval);
    if (!removed.ok || settled_.contains(key))
        co_return removed;
    // Left there, the next read would take the removed entry over again.
    QCoro::Task<SecureWriteResult> sharedRemoval = shared_->remove(key);
    const SecureWriteResult sharedRemoved = co_await std::move(sharedRemoval);
    if (!sharedRemoved.ok)
        co_return sharedRemoved;
    settled_.insert(key);
    co_return removed;
}

}  // namespace platform::desktop
