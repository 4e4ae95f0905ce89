#include "flows/wallet_card.h"

#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "networking/socket_io_connect.h"
#include "services/game_manager.h"
#include "util/settled_task.h"

namespace kit {

namespace {

// Every card that took the channel and still lives, the latest last.
QList<QPointer<QWidget>>& holders()
{
    static QList<QPointer<QWidget>> cards;
    return cards;
}

void installKickHandler(QWidget* card)
{
    QPointer<QWidget> owner(card);
    SocketIOConnect::instance().setKickCallback(card, [owner] {
        SocketIOConnect::instance().disconnect();
        if (owner)
            sessionEnded(owner);
    });
}

// A card can take the channel while its page is on its way out (a home page that draws its bar
// again as the log-in it opened closes, after the log-in's new home page was built): when it
// goes, the latest card still shown takes the handler back, or a forced log-out would go
// untold while a wallet card is on screen.
void handBack()
{
    QList<QPointer<QWidget>>& cards = holders();
    cards.removeAll(QPointer<QWidget>());
    if (!cards.isEmpty() && !SocketIOConnect::instance().hasKickCallback())
        installKickHandler(cards.last());
}

}  // namespace

void takeSessionChannel(QWidget* card)
{
    QList<QPointer<QWidget>>& cards = holders();
    cards.removeAll(QPointer<QWidget>());
    if (!cards.contains(card)) {
        cards.append(card);
        // Queued: the channel drops a going owner's handler on the same signal.
        QObject::connect(card, &QObject::destroyed, &SocketIOConnect::instance(), &handBack, Qt::QueuedConnection);
    }
    installKickHandler(card);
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
    const auto answer = co_await guarded(this, GameManager::instance().collectAll());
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
