#pragma once
// The shipped app's secure store (app_identity.h): its own entries, and those it has not yet
// taken over from the place all apps once shared. A key its own store lacks is read there; found,
// it is written to the app's own store and only then removed from the shared one, so a write
// that fails loses nothing (the value is still read, and the move tried again at the next read).
// A removal clears both: a removed session never comes back from the shared place. Calls on one
// key take turns, so a value taken over never overwrites one written meanwhile. Nothing of a
// secret is logged.

#include "platform/services.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <memory>

namespace platform::desktop {

class InheritingSecureStore : public QObject, public SecureStore {
    Q_OBJECT
public:
    InheritingSecureStore(std::unique_ptr<SecureStore> own, std::unique_ptr<SecureStore> shared,
                          QObject* parent = nullptr);
    ~InheritingSecureStore() override;

    QCoro::Task<SecureReadResult> read(QString key) override;
    QCoro::Task<SecureWriteResult> write(QString key, QString value) override;
    QCoro::Task<SecureWriteResult> remove(QString key) override;

signals:
    void turnEnded();

private:
    // A call's place in its key's line, from its start to its end.
    class Turn {
    public:
        Turn(InheritingSecureStore* store, QString key);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        quint64 ticket() const { return ticket_; }

    private:
        InheritingSecureStore* store_;
        QString key_;
        quint64 ticket_;
    };
    QCoro::Task<void> waitForTurn(QString key, quint64 ticket);
    void leaveLine(const QString& key, quint64 ticket);

    std::unique_ptr<SecureStore> own_;
    std::unique_ptr<SecureStore> shared_;
    QHash<QString, QList<quint64>> lines_;  // the calls of each key, the running one first
    quint64 nextTicket_ = 0;
    QSet<QString> settled_;  // keys the shared place holds no more (known in this process)
};

}  // namespace platform::desktop
