/*
 * Fetches the plugin wallets and the main wallet amount, and runs the collect request, telling
 * listeners by signals. load() and collect() each detach a coroutine, which returns at once when
 * guarded() reports its answer as dropped and otherwise ends with settled(). Collects exclude one
 * another through the hold taken from collect_.
 */
#include "kit/money/wallet_overview.h"

#include "kit/failure_handler.h"
#include "kit/guarded.h"
#include "networking/http_connect.h"
#include "util/settled_task.h"

namespace kit {

WalletOverview::WalletOverview(QWidget* screen, Options options) : QObject(screen), screen_(screen), options_(options)
{
    collect_.setOnBusyChanged([this](bool) { emit changed(); });
}

void WalletOverview::load()
{
    isLoading_ = true;
    emit changed();
    detach(getWalletInfo(), "wallet load");
}

QCoro::Task<void> WalletOverview::getWalletInfo()
{
    const auto wallets = co_await guarded(this, HttpConnect::instance().pluginWallet());
    if (wallets.dropped)
        co_return;
    std::exception_ptr error = wallets.error;
    if (!error) {
        const auto main = co_await guarded(this, HttpConnect::instance().wallet());
        if (main.dropped)
            co_return;
        error = main.error;
        if (!error) {
            // Both answers are in by now: had either request failed, the old pair would still
            // stand together.
            mainAmount_ = *main.value;
            wallets_ = *wallets.value;
            emit walletsChanged();
        }
    }
    isLoading_ = false;
    emit changed();
    // A failed load keeps the figures; an expired session ends the session.
    if (error && isSessionExpiry(error) && screen_)
        sessionEnded(screen_);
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

// `hold` is taken by value so that it lives in the coroutine and keeps collect_ busy across the
// awaits, until it is released below or by a dropped return.
QCoro::Task<void> WalletOverview::runCollect(InFlight::Hold hold)
{
    const auto collected = co_await guarded(this, HttpConnect::instance().walletCollect());
    if (collected.dropped)
        co_return;
    std::exception_ptr error = collected.error;
    if (!error) {
        // Stored before the main wallet is asked for: if that request fails, the collected figures
        // stay beside the old main amount.
        wallets_ = *collected.value;
        emit walletsChanged();
        const auto main = co_await guarded(this, HttpConnect::instance().wallet());
        if (main.dropped)
            co_return;
        error = main.error;
        if (!error)
            mainAmount_ = *main.value;
    }
    isLoading_ = false;
    {
        // Free again before the screen looks: the release tells it (changed()).
        const InFlight::Hold done = std::move(hold);
    }
    if (error && options_.showCollectFailures && screen_)
        handleFailure(screen_, error);
    emit settled();
}

}  // namespace kit
