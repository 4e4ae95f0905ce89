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

// The screen that launched a game went away while GameManager::enterGame ran: it sent nothing
// more. Nobody is left to be told, so screens show nothing for it.
class GameEntryAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "the game entry was abandoned"; }
};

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
    // it reaches the caller, which ends the session. `context` is the launching screen: it places
    // the transfer-amount question, and once it has gone nothing more is sent (a request under
    // way is let finish) and the entry fails with GameEntryAbandoned. Credit that was moved in by
    // then stays in the provider wallet, from where the wallet screens collect it.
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

    // The text a screen shows for a failure (failure_text::of).
    static QString failureText(std::exception_ptr error);

signals:
    // A reload of the provider wallet has ended, successfully or not.
    void reloadEnded(qint64 platformId);

private:
    GameManager() = default;
    // The amount, the transfer into the provider wallet and the launch, failing at the first
    // step that fails.
    // The launching screen of an entry, looked at between the steps.
    struct EntryWatch {
        QPointer<QWidget> context;
        bool watching = false;
        bool abandoned() const { return watching && context.isNull(); }
        // Throws GameEntryAbandoned once the screen has gone.
        void check() const;
    };
    QCoro::Task<GameResponse> transferAndLaunch(Game game, EntryWatch watch, bool bigScreen);
    // The transfer of a reload: the held amount, or the whole main wallet.
    static QCoro::Task<void> transferInAgain(qint64 platformId, std::optional<double> amount);
    // Keeps a reload counted while its steps run, however they end.
    QCoro::Task<void> countReload(qint64 platformId, QCoro::Task<void> steps);
    void reloadFinished(qint64 platformId);

    QHash<qint64, int> reloadsRunning_;
};
