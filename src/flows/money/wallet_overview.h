#pragma once
// The wallet screens of every layout, without their look: the main wallet and every provider
// wallet, loaded once when the screen opens (the provider wallets first, the main wallet once
// they have answered), and the collect: every provider balance back into the main wallet, then
// the main wallet read again. A collect runs one at a time (a tap while one runs sends nothing).
// A collect tapped while the load still runs goes out at once; each shows as running until it
// ends, and a figure is only ever replaced by the answer of a request sent after the one it came
// from (the load's provider balances, asked before the collect, never undo what it moved).
//
// A failed load keeps the figures a load has read before, except an expired session, which ends
// the session. One that failed before any figure was read leaves none to show: the screen shows
// the failure with a way to try again (loadFailed, failureText), never figures that were not read.
// Whether a failed collect says so is the layout's choice (Options). A collect that fails (it may
// have moved money all the same when it got no answer in time), or whose main wallet cannot be
// read right after, loads the wallets again, as the screen's opening does; until then the
// provider wallets show as a collect that answered left them: the money has moved.
// Answers that come after the screen has gone change nothing and show nothing.
//
// Partners: the screen that owns it (its boxes stand over that screen), HttpConnect::pluginWallet
// and ::wallet, GameManager::collectAll, kit::InFlight, kit::guarded, kit::handleFailure.

#include "kit/in_flight.h"
#include "model/money/plugin_wallet.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <optional>

namespace kit {

class WalletOverview : public QObject {
    Q_OBJECT
public:
    struct Options {
        // A failed collect is shown in the layout's message box (an expired session ends the
        // session); otherwise nothing is said of it at all.
        bool showCollectFailures = true;
    };

    // The overview is a child of `screen`, over which its boxes are shown.
    WalletOverview(QWidget* screen, Options options);

    const QList<PluginWallet>& wallets() const { return wallets_; }
    std::optional<double> mainAmount() const { return mainAmount_; }
    bool isLoading() const { return loadsRunning_ > 0; }
    bool isCollecting() const { return collect_.busy(); }
    // The last load failed and no figure has ever been read: there is nothing true to show.
    bool loadFailed() const { return !isLoading() && loadError_ && !mainAmount_; }
    // What the failure says (failure_text::of), for the screen's failed state.
    QString failureText() const;

    // Loads the wallets (see above).
    void load();
    // Starts a collect unless one runs; false when this tap sent nothing.
    bool collect();

signals:
    // The figures, the loading or the collecting changed.
    void changed();
    // The provider wallets were read anew (before `changed`).
    void walletsChanged();
    // A load or a collect has ended, whatever its outcome.
    void settled();

private:
    QCoro::Task<void> getWalletInfo();
    QCoro::Task<void> runCollect(InFlight::Hold hold);

    // The screen that owns this, over which its boxes are shown (the parent).
    QWidget* screen() const;

    Options options_;
    QList<PluginWallet> wallets_;
    std::optional<double> mainAmount_;
    int loadsRunning_ = 0;  // a collect that failed during a load starts another
    std::exception_ptr loadError_;  // of the last load that ended (none when it read)
    InFlight collect_;
    // Requests are numbered as they are sent; each figure keeps the number it came from.
    quint64 sent_ = 0;
    quint64 walletsFrom_ = 0;
    quint64 mainFrom_ = 0;
};

}  // namespace kit
