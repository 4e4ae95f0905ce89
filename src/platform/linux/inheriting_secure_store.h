#pragma once
// The shipped app's secure store (app_identity.h): its own entries, and those it has not yet
// taken over from the place all apps once shared. A key its own store lacks is read there; found,
// it is written to the app's own store and only then removed from the shared one, so a write
// that fails loses nothing (the value is still read, and the move tried again at the next read).
// A removal clears both: a removed session never comes back from the shared place. Calls on one
// key take turns, so a value taken over never overwrites one written meanwhile. Nothing of a
// secret is logged.

#include "platform/services.h"
#include "platform/turn_line.h"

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

private:
    std::unique_ptr<SecureStore> own_;
    std::unique_ptr<SecureStore> shared_;
    TurnLine lines_;  // the calls of each key, one at a time
    QSet<QString> settled_;  // keys the shared place holds no more (known in this process)
};

}  // namespace platform::desktop
