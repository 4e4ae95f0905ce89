#include "flows/money/wallet_overview.h"

#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "networking/http_connect.h"
#include "services/game_manager.h"
#include "util/failure_text.h"
#include "util/settled_task.h"

namespace kit {

namespace {

// Whether the answer of the request sent as `sent` replaces a figure that came from the one sent
// as `shownFrom`; it then becomes the figure's source.
bool newer(quint64 sent, quint64& shownFrom)
{
    if (sent <= shownFrom)
        return false;
    shownFrom = sent;
    return true;
}

}  // namespace

WalletOverview::WalletOverview(QWidget* screen, Options options) : QObject(screen), options_(options)
{
    collect_.setOnBusyChanged([this](bool) { emit changed(); });
}

QString WalletOverview::failureText() const
{
    return loadError_ ? failure_text::of(loadError_) : QString();
}

QWidget* WalletOverview::screen() const
{
    return static_cast<QWidget*>(parent());
}

void WalletOverview::load()
{
    ++loadsRunning_;
    emit changed();
    detach(getWalletInfo(), "wallet load");
}

QCoro::Task<void> WalletOverview::getWalletInfo()
{
    const quint64 walletsSent = ++sent_;
    const auto wallets = co_await guarded(this, HttpConnect::instance().pluginWallet());
    if (wallets.dropped)
        co_return;
    std::exception_ptr error = wallets.error;
    if (!error) {
        const quint64 mainSent = ++sent_;
        const auto main = co_await guarded(this, HttpConnect::instance().wallet());
        if (main.dropped)
            co_return;
        error = main.error;
        if (!error) {
            if (newer(mainSent, mainFrom_))
                mainAmount_ = *main.value;
            if (newer(walletsSent, walletsFrom_)) {
                wallets_ = *wallets.value;
                emit walletsChanged();
            }
        }
    }
    loadError_ = error;
    --loadsRunning_;
    emit changed();
    // A failed load keeps the figures; an expired session ends the session.
    if (error && isSessionExpiry(error))
        sessionEnded(screen());
    emit settled();
}

bool WalletOverview::collect()
{
    std::optional<InFlight::Hold> hold = collect_.tryHold();
    if (!hold)
        return false;  // one runs: this tap sends nothing
    detach(runCollect(std::move(*hold)), "wallet collect");
    return true;
}

QCoro::Task<void> WalletOverview::runCollect(InFlight::Hold hold)
{
    const quint64 collectSent = ++sent_;
    const auto collected = co_await guarded(this, GameManager::instance().collectAll());
    if (collected.dropped)
        co_return;
    std::exception_ptr error = collected.error;
    if (!error) {
        if (newer(collectSent, walletsFrom_)) {
            wallets_ = *collected.value;
            emit walletsChanged();
        }
        const quint64 mainSent = ++sent_;
        const auto main = co_await guarded(this, HttpConnect::instance().wallet());
        if (main.dropped)
            co_return;
        error = main.error;
        if (!error && newer(mainSent, mainFrom_))
            mainAmount_ = *main.value;
    }
    // A load that runs beside the collect still runs: its own end clears the loading.
    {
        // Free again before the screen looks: the release tells it (changed()).
        const InFlight::Hold done = std::move(hold);
    }
    if (error && options_.showCollectFailures)
        handleFailure(screen(), error);
    // The figures on show may be wrong now: a collect without an answer in time may have moved
    // the credit, and one whose main wallet could not be read after it left the centre figure
    // without what it moved. Both are read again (the numbering keeps this load's answers from
    // being undone by older ones); an expired session has ended instead.
    if (error && !isSessionExpiry(error))
        load();
    emit settled();
}

}  // namespace kit
