#include "flows/wallet_card.h"

#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "networking/http_connect.h"
#include "networking/socket_io_connect.h"
#include "util/settled_task.h"

namespace kit {

void takeSessionChannel(QWidget* card)
{
    QPointer<QWidget> owner(card);
    SocketIOConnect::instance().setKickCallback(card, [owner] {
        SocketIOConnect::instance().disconnect();
        if (owner)
            sessionEnded(owner);
    });
    SocketIOConnect::instance().connect();
}

WalletCollect::WalletCollect(QWidget* card, Options options) : QObject(card), card_(card), options_(options) {}

bool WalletCollect::collect()
{
    if (busy_)
        return false;
    setBusy(true);
    detach(run(), "wallet collect");
    return true;
}

void WalletCollect::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    emit busyChanged(busy);
}

QCoro::Task<void> WalletCollect::run()
{
    const auto answer = co_await guarded(this, HttpConnect::instance().walletCollect());
    if (answer.dropped)
        co_return;
    if (options_.reconnectAfter && !SocketIOConnect::instance().isConnected())
        SocketIOConnect::instance().connect();
    setBusy(false);
    if (!answer.error || !card_)
        co_return;
    if (options_.showFailures)
        handleFailure(card_, answer.error);
    else if (isSessionExpiry(answer.error))
        sessionEnded(card_);
}

}  // namespace kit
