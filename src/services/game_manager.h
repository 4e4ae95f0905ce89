#pragma once
// The game session that every layout's launch routine runs: it moves credit from the main wallet
// into the game provider's wallet, asks the site to launch the game and hands back an ApiResult;
// when the game screen is left it moves the provider balance back; while a game runs the game
// screen can move credit in again.
//
// The money moves of one provider wallet (an entry's transfer in and launch, a reload, a leave's
// log-out, balance read and transfer out, the return of an abandoned entry) run one at a time, in
// the order they were asked for: a move that started while another of the same wallet ran waits
// in that wallet's line. Otherwise a leave could read the balance before the credit of an entry
// or a reload landed and leave it behind, or pull out the credit of an entry asked for after it.
// Moves of different providers do not wait for each other.
//
// Each flow (an entry, a leave, a reload) takes at most the time one request may take, counted
// from its turn: its requests share that time instead of each having it whole, and a read before
// a money move (the main wallet, the provider log-out, the provider balance) takes at most a third
// of it, so that the move keeps time to be answered. Once it has passed nothing more is sent. A
// flow cut off by it after a transfer went out, or before the credit came back, ends by telling
// the player where the credit is (CreditLeftException), as does a transfer answered neither done
// nor refused and a leave that could not read the provider balance; the return of an entry whose
// screen went away is a flow of its own, with time of its own.
//
// It keeps which provider wallets hold credit moved in for a game still open or opening, or may
// hold it (a transfer on its way, or one whose outcome was left open), or had it left there by an
// entry nobody waited for (creditInGames): should the session end before that credit came back
// (a forced log-out, a 401), the player is told it stays there, since only the next session can
// collect it.
//
// Partners: HttpConnect (the wallet, transfer and launch requests), Settings (the automatic
// transfer amount per provider), AuthManager (the build configuration and the amount-reload
// flag), the layout kit (asks for an amount when none is held), GamePage (the game screen).

#include "model/game.h"
#include "model/money/plugin_wallet.h"
#include "platform/turn_line.h"
#include "util/api_result.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

// The screen that launched a game went away while GameManager::enterGame ran: it sent nothing
// more for the game, and moved back what it had moved into the provider wallet. Nobody is left
// to be told, so screens show nothing for it.
class GameEntryAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "the game entry was abandoned"; }
};

// The session a game entry began in was ended by something else while the entry ran (a forced
// log-out, another request's 401, a log-out), perhaps with another session in force by now: the
// entry sent nothing more and opened no game. Whoever ended the session told the player, naming
// credit moved in for the game (GameManager::creditInGames counts a transfer still on its way),
// and the session in force now is not this entry's to end: screens show nothing for it.
class GameEntryEndedWithSession : public std::exception {
public:
    const char* what() const noexcept override { return "the game entry's session ended while it ran"; }
};

// What a game entry asks of the screen that launched it: how much to move into the provider
// wallet, and whether the screen is still there (once it has gone the entry is abandoned). A
// screen alone asks in its layout's question over it (LayoutSeam::askTransferAmount). An entry
// without a screen is never taken for abandoned.
struct AmountQuestion {
    using Ask = std::function<QCoro::Task<std::optional<double>>(Game game)>;
    AmountQuestion(QWidget* screen);
    AmountQuestion(const QPointer<QWidget>& screen);
    AmountQuestion(QWidget* screen, Ask ask);

    QPointer<QWidget> screen;
    bool watching = false;
    Ask ask;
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
    // is asked for once more; when that fails too, the provider balance is moved back (when a
    // transfer in was answered done, or its outcome was left open) as for an abandoned entry
    // below, inGame is cleared, and the failure reaches the caller: with where the credit is when
    // the return failed, alone when the transfer moved nothing (it never reached the site, or the
    // site refused it). An expired session (AuthFailedException) is never launched past: no game
    // opens, inGame is cleared and the expiry reaches the caller, which ends the session; as
    // SessionEndedInGameException when the site moved credit in, or may have. A session that
    // something else ended while the entry ran ends the entry with GameEntryEndedWithSession:
    // no game opens, and the session in force by then (perhaps the player's next) is left alone.
    // `question` asks for the transfer amount (before the entry takes its place in the wallet's
    // line) and names the launching screen: once it has gone nothing more is sent for the game
    // (a request under way is let finish) and the entry fails with GameEntryAbandoned. When a
    // transfer in had been sent by then, the provider balance is moved back as leaveGame does,
    // before any later move of that wallet; should that fail, the failure is logged and the
    // credit stays in the provider wallet, from where the wallet screens collect it, counted in
    // creditInGames.
    QCoro::Task<ApiResult> enterGame(Game game, AmountQuestion question, bool bigScreen = false);

    // Logs out of the provider and moves its whole balance back to the main wallet. The transfer
    // back is attempted even when the provider log-out fails. A failure reaches the caller, who
    // shows it: a balance that could not be read (whatever the reason, but an expired session)
    // left the credit in the provider wallet, and a transfer back that left the outcome open (no
    // answer in time, answered neither done nor refused) or never reached the site (the site
    // away) may have: both as a CreditLeftException; a refused transfer back as it is; an expired
    // session as it is, the credit counted in creditInGames. Moves of the same provider asked for
    // earlier (an entry, a reload) end first, so the credit they move in comes back too.
    QCoro::Task<void> leaveGame(Game game);

    // Moves credit in again for a running game: the held amount, or the whole main wallet. Never
    // sends a transfer of 0 or less. A transfer that went out and was left without an answer in
    // time, or answered neither done nor refused, fails as a CreditLeftException; any other
    // failure (a refusal, the site away) left the credit in the main wallet.
    QCoro::Task<void> reTransPoints(Game game);

    // Moves every provider wallet back into the main one (the wallet screens' collect) and
    // answers the wallets as HttpConnect::walletCollect does. Once done, no game's credit is left
    // in a provider wallet.
    QCoro::Task<QList<PluginWallet>> collectAll();

    // Whether credit moved in for a game is, or may be, still in its provider wallet: an entry's
    // or a reload's transfer in of this session is on its way, or was answered done or left its
    // outcome open (from then on, while the launch is still on its way too), or a leave read a
    // balance and could not move it back, or the return of an abandoned entry could not say the
    // credit came back; and since then no leave of that game has ended otherwise than by an
    // expired session, no entry that opened no game brought it back or told where it is, and no
    // collect was done. A transfer the site refused, or that never reached it, moved nothing and
    // does not count. Forgotten when the session ends.
    bool creditInGames() const;
    // Tests: no credit known in any game, as in a fresh process.
    void resetForTesting()
    {
        creditIn_.clear();
        transfersOnTheirWay_.clear();
    }

    // Money moves of the provider wallet running or waiting for their turn.
    int movesInLine(qint64 platformId) const { return lines_.size(lineOf(platformId)); }

    // The automatic-transfer amount held in memory for the provider; -1 means the whole wallet.
    static std::optional<double> heldAmount(GameMaker maker);

    // The text a screen shows for a failure (failure_text::of).
    static QString failureText(std::exception_ptr error);

private:
    GameManager();

    // The line of a provider wallet's money moves.
    static QString lineOf(qint64 platformId) { return QString::number(platformId); }
    // The time of one flow, from its turn on.
    struct Flow {
        QDeadlineTimer end;
        std::chrono::milliseconds length;
        // The time a read before a money move may take.
        QDeadlineTimer forRead() const;
        static Flow fromNow();
    };

    // The launching screen and the session of an entry, looked at between the steps.
    struct EntryWatch {
        AmountQuestion question;
        quint64 entry = 0;  // the entry's number among those started
        quint64 session = 0;  // AuthManager::sessionNumber when the entry started
        bool abandoned() const { return question.watching && question.screen.isNull(); }
        // The session the entry started in has ended since (a forced log-out, an expiry met by
        // another request, another log-in).
        bool sessionEnded() const;
        // Throws GameEntryAbandoned once the screen has gone, GameEntryEndedWithSession once the
        // session has ended.
        void check() const;
    };
    // The amount to move in: the held one, or the player's answer; none for the whole wallet.
    static QCoro::Task<std::optional<double>> entryAmount(Game game, EntryWatch watch);
    // What a transfer in came to.
    struct TransferIn {
        bool done = false;          // the site answered it done
        bool mayHaveMoved = false;  // answered done, or its outcome was left open (no answer in
                                    // time, a broken-down site or a gateway, cut once sent); never
                                    // after a refusal or when it did not reach the site
    };
    // The transfer of `amount` into the provider wallet; `transfer` says how far it went. While it
    // is on its way it counts in creditInGames for the session it was sent in.
    QCoro::Task<void> sendTransferIn(qint64 platformId, double amount, Flow flow, TransferIn& transfer);
    // The transfer into the provider wallet and the launch, failing at the first step that
    // fails. Credit the site moved in is counted in creditInGames from its answer on.
    QCoro::Task<GameResponse> transferAndLaunch(Game game, qint64 platformId, std::optional<double> amount,
                                                EntryWatch watch, bool bigScreen, Flow flow, TransferIn& transfer);
    // Ends an entry whose screen has gone (GameEntryAbandoned), first moving back the balance of
    // the provider wallet it may have moved credit into.
    QCoro::Task<void> abandon(EntryWatch watch, std::optional<qint64> moveBackFrom);
    // The amount an entry or a reload moves in: the held one, or none for the whole wallet (a held
    // -1 or 0).
    static std::optional<double> amountToMove(std::optional<double> held);
    // The transfer of a reload: the amount, or the whole main wallet when none.
    QCoro::Task<void> transferInAgain(qint64 platformId, std::optional<double> amount, Flow flow, TransferIn& transfer);
    // The leave's steps: provider log-out, balance read and transfer out. `balance` is set once
    // the balance has been read.
    static QCoro::Task<void> moveBalanceBack(qint64 platformId, Flow flow, std::optional<double>& balance);
    // Clears inGame for an entry that opens no game, unless a later entry has set it since.
    void endEntry(const EntryWatch& watch);
    // Ends an entry that met the end of its own session (the site answered it 401, the session
    // still in force): SessionEndedInGameException when the site moved credit in, or may have,
    // else the expiry as it came.
    [[noreturn]] void endInExpiredSession(const EntryWatch& watch, const TransferIn& transfer, std::exception_ptr error);
    // Ends an entry whose session something else ended meanwhile (GameEntryEndedWithSession).
    [[noreturn]] void endWithEndedSession(const EntryWatch& watch);
    // Ends the entry by the session when it has ended or the site answered `error` with 401;
    // returns otherwise.
    void endIfSessionOver(const EntryWatch& watch, const TransferIn& transfer, const std::exception_ptr& error);
    // Moves back what an entry that opens no game (its screen gone, or both launches failed) left
    // in the provider wallet; a failure is logged, nobody is told now. Credit an abandoned entry
    // leaves there stays counted in creditInGames (the session's end names it); that of a failed
    // launch its caller tells at once.
    enum class ReturnReason { abandoned, launchFailed };
    // True when the credit is back (or there was none to move).
    QCoro::Task<bool> returnQuietly(qint64 platformId, ReturnReason reason, Flow flow, EntryWatch watch);

    // The provider wallets of creditInGames.
    QSet<qint64> creditIn_;
    // The session of each transfer in on its way (AuthManager::sessionNumber when it was sent).
    QList<quint64> transfersOnTheirWay_;
    // The money moves of each provider wallet, one at a time.
    platform::TurnLine lines_;
    quint64 entriesStarted_ = 0;
};
