#pragma once
// The secure store over the desktop's Secret Service (qtkeychain). A call that the store does not
// answer in time, or answers with an error (locked, no backend, access denied), is a failure: there
// is no plain-text fallback, a failed read is never reported as "nothing stored", and a removal
// that a locked keyring could not carry out is never reported as done.

#include "platform/services.h"

#include <chrono>

namespace platform::desktop {

class DesktopSecureStore : public QObject, public SecureStore {
    Q_OBJECT
public:
    explicit DesktopSecureStore(QString serviceName,
                                std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                QObject* parent = nullptr);

    QCoro::Task<SecureReadResult> read(QString key) override;
    QCoro::Task<SecureWriteResult> write(QString key, QString value) override;
    QCoro::Task<SecureWriteResult> remove(QString key) override;

private:
    QString service_;
    std::chrono::milliseconds timeout_;
};

}  // namespace platform::desktop
