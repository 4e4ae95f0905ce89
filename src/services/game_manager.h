#pragma once
// The game session that every layout's launch routine runs: it moves credit from the main wallet
// into the game provider's wallet, asks the site to launch the game and hands back an ApiResult;
// when the game screen is left it moves the provider balance back; while a game runs the game
// screen can move credit in again.
//
// Partners: HttpConnect (the wallet, transfer and launch requests), Settings (the automatic
// transfer amount per provider), AuthManager (the build configuration and the amount-reload
// flag), the layout kit (asks for an amount when none is held), GamePage (the game screen).

#include "model/game.h"
#include "util/api_result.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <exception>
#include <optional>

class QWidget;

class GameManager : public QObject {
    Q_OBJECT
public:
    static GameManager& instance();

    // True from the start of enterGame until leaveGame; the animated jackpot figures skip their
    // ticks meanwhile.
    bool inGame = false;

    // Transfers credit in and launches. A failure before the launch does not stop it: the launch
    // is still asked for and the failure's text travels in ApiResult::message. A failed launch
    // is asked for once more. An expired session (AuthFailedException) is never launched past:
    // it reaches the caller, which ends the session. `context` places the transfer-amount dialog.
    QCoro::Task<ApiResult> enterGame(Game game, QWidget* context, bool bigScreen = false);

    // Logs out of the provider and moves its whole balance back to the main wallet. The transfer
    // back is attempted even when the provider log-out fails; a failure to read the balance or
    // to move it back reaches the caller, who shows it. A reload of the same provider still
    // running is waited for first, so the credit it moves in comes back too.
    QCoro::Task<void> leaveGame(Game game);

    // Moves credit in again for a running game: the held amount, or the whole main wallet. Never
    // sends a transfer of 0 or less.
    QCoro::Task<void> reTransPoints(Game game);

    // Reloads (reTransPoints) still running for the provider wallet.
    int reloadsRunning(qint64 platformId) const { return reloadsRunning_.value(platformId); }

    // The automatic-transfer amount held in memory for the provider; -1 means the whole wallet.
    static std::optional<double> heldAmount(GameMaker maker);

    // The text a screen shows for a failure: "Exception: " and the message for a plain failure.
    static QString failureText(std::exception_ptr error);

signals:
    // A reload of the provider wallet has ended, successfully or not.
    void reloadEnded(qint64 platformId);

private:
    GameManager() = default;
    // The amount, the transfer into the provider wallet and the launch, failing at the first
    // step that fails.
    QCoro::Task<GameResponse> transferAndLaunch(Game game, QPointer<QWidget> context, bool bigScreen);
    // The transfer of a reload: the held amount, or the whole main wallet.
    static QCoro::Task<void> transferInAgain(qint64 platformId, std::optional<double> amount);
    // Keeps a reload counted while its steps run, however they end.
    QCoro::Task<void> countReload(qint64 platformId, QCoro::Task<void> steps);
    void reloadFinished(qint64 platformId);

    QHash<qint64, int> reloadsRunning_;
};
