#include "services/game_manager.h"

#include "engine/localization.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "util/failure_text.h"
#include "util/layout_seam.h"
#include "util/log.h"
#include "util/settled_task.h"
#include "util/type_util.h"
#include "util/used_exception.h"


namespace {

// The request cannot be sent without the provider's wallet id.
qint64 requirePlatformId(const Game& game)
{
    if (!game.gamePlatformId)
        throw PlainException(QStringLiteral("No GameType"));
    return *game.gamePlatformId;
}

// A failure that leaves open where the credit is: no answer in time, the flow's time gone before
// the step was sent, or a transfer answered neither done nor refused (a site that broke down or a
// gateway, 500, 502 or 504; the connection cut once it was sent).
bool leftOpen(const std::exception_ptr& error)
{
    return isOutcomeUnknown(error);
}

// A failure of the transfer back after which the credit is, or may be, still in the provider
// wallet with nothing said of it: the outcome left open, or the site away. A refusal by the site
// says so itself.
bool creditMayBeLeft(const std::exception_ptr& error)
{
    return leftOpen(error) || isNotSent(error);
}

}  // namespace

GameManager::Flow GameManager::Flow::fromNow()
{
    // As long as one request may take: the player waits no longer for a whole flow.
    const std::chrono::milliseconds length = HttpConnect::instance().client().deadline();
    return Flow{QDeadlineTimer(length, Qt::PreciseTimer), length};
}

QDeadlineTimer GameManager::Flow::forRead() const
{
    return std::min(end, QDeadlineTimer(length / 3, Qt::PreciseTimer));
}

QString GameManager::failureText(std::exception_ptr error)
{
    return failure_text::of(std::move(error));
}

GameManager& GameManager::instance()
{
    static GameManager manager;
    return manager;
}

GameManager::GameManager()
{
    // The player was told at the end of the session (kit::sessionEnded); the next session's
    // wallet collects it.
    connect(&AuthManager::instance(), &AuthManager::loggedOut, this, [this] { creditIn_.clear(); });
}

bool GameManager::creditInGames() const
{
    return !creditIn_.isEmpty() || transfersOnTheirWay_.contains(AuthManager::instance().sessionNumber());
}

QCoro::Task<QList<PluginWallet>> GameManager::collectAll()
{
    QList<PluginWallet> wallets = co_await HttpConnect::instance().walletCollect();
    creditIn_.clear();
    co_return wallets;
}

std::optional<double> GameManager::heldAmount(GameMaker maker)
{
    const auto& held = Settings::instance().transSettings();
    if (!held)
        return std::nullopt;
    return held->getMax(type_util::gmToStrSettingsVer(maker));
}

QCoro::Task<std::optional<double>> GameManager::entryAmount(Game game, EntryWatch watch)
{
    if (!AuthManager::instance().app().transferSettingsOn)
        co_return std::nullopt;
    std::optional<double> amount = heldAmount(game.maker);
    if (!amount) {
        amount = co_await watch.question.ask(game);
        watch.check();
    }
    co_return amountToMove(amount);
}

std::optional<double> GameManager::amountToMove(std::optional<double> held)
{
    // -1 and 0 mean the whole wallet.
    if (held && (*held == -1 || *held == 0))
        return std::nullopt;
    return held;
}

QCoro::Task<void> GameManager::sendTransferIn(qint64 platformId, double amount, Flow flow, TransferIn& transfer)
{
    // Until it is answered the credit may be on its way: a session that ends meanwhile (a forced
    // log-out) names it in its notice, which no later answer can amend.
    const quint64 session = AuthManager::instance().sessionNumber();
    transfersOnTheirWay_.append(session);
    QCoro::Task<void> sending = HttpConnect::instance().transferIn(platformId, amount, flow.end);
    const Settled<bool> moved = co_await settled(std::move(sending));
    transfersOnTheirWay_.removeOne(session);
    if (moved.error) {
        // Refused by the site (an envelope's refusal, a 503), or it never reached the site (the
        // site away, its host not found): nothing moved. An outcome left open may have moved it.
        transfer.mayHaveMoved = leftOpen(moved.error);
        std::rethrow_exception(moved.error);
    }
    transfer.done = true;
    transfer.mayHaveMoved = true;
}

QCoro::Task<GameResponse> GameManager::transferAndLaunch(Game game, qint64 platformId, std::optional<double> amount,
                                                         EntryWatch watch, bool bigScreen, Flow flow, TransferIn& transfer)
{
    auto& http = HttpConnect::instance();
    watch.check();
    if (!amount) {
        const double balance = co_await http.wallet(flow.forRead());
        watch.check();
        // An empty (or overdrawn) main wallet has nothing to move.
        if (balance > 0)
            amount = balance;
    }
    // A negative amount moves nothing.
    if (amount && *amount > 0) {
        QCoro::Task<void> sending = sendTransferIn(platformId, *amount, flow, transfer);
        co_await std::move(sending);
        // In the provider wallet from now on, as the site says: should the session end before the
        // game's leave (a forced log-out while the launch is on its way, too), its notice names it.
        if (!watch.sessionEnded())
            creditIn_.insert(platformId);
        watch.check();
    }
    co_return co_await http.launchGame(game, bigScreen, flow.end);
}

AmountQuestion::AmountQuestion(QWidget* screen)
    : AmountQuestion(screen, [screen = QPointer<QWidget>(screen)](Game game) {
          return layout_seam::current().askTransferAmount(std::move(game), screen);
      })
{
}

AmountQuestion::AmountQuestion(const QPointer<QWidget>& screen) : AmountQuestion(screen.data()) {}

AmountQuestion::AmountQuestion(QWidget* screen, Ask ask) : screen(screen), watching(screen != nullptr), ask(std::move(ask))
{
}

QCoro::Task<ApiResult> GameManager::enterGame(Game game, AmountQuestion question, bool bigScreen)
{
    AuthManager::instance().setAmtNeedReload();
    inGame = true;
    const EntryWatch watch{std::move(question), ++entriesStarted_, AuthManager::instance().sessionNumber()};

    // The steps run in their own coroutines and their failure is caught in a small one (see
    // settled_task.h: no try block around co_await in a coroutine that holds the game).
    //
    // The question waits for the player, so it is asked before the entry takes its place in the
    // wallet's line: an open question holds up no other move of that wallet.
    Settled<std::optional<double>> amount = co_await settled(entryAmount(game, watch));
    if (watch.abandoned())
        co_await abandon(watch, std::nullopt);
    const qint64 platformId = requirePlatformId(game);
    const platform::TurnLine::Turn turn(&lines_, lineOf(platformId));
    co_await turn.wait();
    // Gone while the moves before it ran: nothing was sent for it.
    if (watch.abandoned())
        co_await abandon(watch, std::nullopt);
    const Flow flow = Flow::fromNow();

    TransferIn transfer;
    Settled<GameResponse> first;
    if (amount.error)
        first.error = amount.error;
    else
        first = co_await settled(transferAndLaunch(game, platformId, *amount.value, watch, bigScreen, flow, transfer));
    // A transfer left without a clear answer may have moved the credit: counted as the site's
    // answer done is, until the leave or the return says where it is.
    if (transfer.mayHaveMoved && !watch.sessionEnded())
        creditIn_.insert(platformId);
    const std::optional<qint64> moveBackFrom = transfer.mayHaveMoved ? std::optional(platformId) : std::nullopt;

    // The session is gone (the site answered 401, or it ended meanwhile): launching anyway would
    // only fail again at the provider, and so would a return; a game that opened now would open
    // over a logged-out player, or over the next session.
    endIfSessionOver(watch, transfer, first.error);
    // Nobody waits for this game any more; a launch that went through is not opened either.
    if (watch.abandoned())
        co_await abandon(watch, moveBackFrom);
    // The game opens: what was moved into it stays there until its leave.
    if (first.value)
        co_return ApiResult{std::nullopt, std::move(*first.value)};
    const QString failure = failure_text::of(first.error);

    // One more launch with the first failure's text; if this one fails too, that failure is
    // the caller's.
    Settled<GameResponse> second = co_await settled(HttpConnect::instance().launchGame(game, bigScreen, flow.end));
    endIfSessionOver(watch, transfer, second.error);
    if (watch.abandoned())
        co_await abandon(watch, moveBackFrom);
    if (second.error) {
        // No game opens: the credit moved in for it goes back before the player, back in the
        // lobby, is told, still inside this entry's turn; and the jackpot figures move again.
        // A transfer that never reached the site, or that the site refused, moved nothing: the
        // failure alone is told, and nothing is asked of the provider wallet.
        endEntry(watch);
        if (moveBackFrom) {
            const bool back = co_await returnQuietly(platformId, ReturnReason::launchFailed, flow, watch);
            // The player, told only that the game did not open, would see the main wallet short.
            if (!back)
                throw CreditLeftException(failure_text::of(second.error), i18n("creditLeftInGameWalletHint"));
        }
        std::rethrow_exception(second.error);
    }
    co_return ApiResult{failure, std::move(*second.value)};
}

void GameManager::endIfSessionOver(const EntryWatch& watch, const TransferIn& transfer, const std::exception_ptr& error)
{
    // Checked first: an expiry answered to a session that has already ended is that session's,
    // and the one in force now is not the entry's to end.
    if (watch.sessionEnded())
        endWithEndedSession(watch);
    if (isSessionExpiry(error))
        endInExpiredSession(watch, transfer, error);
}

void GameManager::endInExpiredSession(const EntryWatch& watch, const TransferIn& transfer, std::exception_ptr error)
{
    endEntry(watch);
    // The credit the site moved in, or may have, stays in the provider wallet, where only the
    // next session can collect it: the session-expired notice names it.
    if (transfer.mayHaveMoved)
        throw SessionEndedInGameException();
    std::rethrow_exception(error);
}

void GameManager::endWithEndedSession(const EntryWatch& watch)
{
    endEntry(watch);
    throw GameEntryEndedWithSession();
}

QCoro::Task<void> GameManager::abandon(EntryWatch watch, std::optional<qint64> moveBackFrom)
{
    endEntry(watch);
    // Still inside the entry's turn: a later move of the wallet (the player tapping the game
    // again at once) starts after the credit is back, and cannot have its own pulled out.
    // Nobody waits for it any more: the return has a flow's time of its own, not what is left of
    // the entry's.
    if (moveBackFrom)
        co_await returnQuietly(*moveBackFrom, ReturnReason::abandoned, Flow::fromNow(), watch);
    throw GameEntryAbandoned();
}

void GameManager::endEntry(const EntryWatch& watch)
{
    // An entry started since then set the flag for its own game, which its leave clears.
    if (watch.entry == entriesStarted_)
        inGame = false;
}

bool GameManager::EntryWatch::sessionEnded() const { return AuthManager::instance().sessionNumber() != session; }

void GameManager::EntryWatch::check() const
{
    if (abandoned())
        throw GameEntryAbandoned();
    if (sessionEnded())
        throw GameEntryEndedWithSession();
}

QCoro::Task<void> GameManager::moveBalanceBack(qint64 platformId, Flow flow, std::optional<double>& balance)
{
    auto& http = HttpConnect::instance();
    // The provider session may still be open when its log-out fails, but the credit must come
    // back regardless: go on to read the balance and move it.
    co_await settled(http.logoutGame(platformId, flow.forRead()));
    balance = co_await http.userBalance(platformId, flow.forRead());
    if (*balance > 0)
        co_await http.transferOut(platformId, *balance, flow.end);
}

QCoro::Task<bool> GameManager::returnQuietly(qint64 platformId, ReturnReason reason, Flow flow, EntryWatch watch)
{
    std::optional<double> balance;
    const Settled<bool> back = co_await settled(moveBalanceBack(platformId, flow, balance));
    if (!back.error) {
        // Back, or the wallet was found empty.
        creditIn_.remove(platformId);
    } else if (reason == ReturnReason::launchFailed) {
        // The player is told where the credit is at once (CreditLeftException).
        creditIn_.remove(platformId);
    } else if (!watch.sessionEnded()) {
        // Nobody is told now: the credit is counted where it is, or may be, so that the session's
        // end names it until a leave of that provider or a collect brings it back. The entry's
        // transfer moved it in or may have, and this return could not say it came back: no
        // balance read, a transfer back refused, or one whose outcome was left open.
        creditIn_.insert(platformId);
    }
    if (back.error) {
        const char* entry =
            reason == ReturnReason::abandoned ? "an abandoned game entry" : "a game entry whose launch failed";
        qCWarning(lcGames).noquote() << "the credit of" << entry << "stays in provider wallet" << platformId
                                     << "until it is collected:" << failure_text::of(back.error);
    }
    AuthManager::instance().setAmtNeedReload();
    co_return !back.error;
}

QCoro::Task<void> GameManager::leaveGame(Game game)
{
    inGame = false;
    const qint64 platformId = requirePlatformId(game);
    // An entry or a reload asked for before still moving credit in would land after the balance
    // is read and stay in the provider wallet: the leave goes once they have ended.
    const platform::TurnLine::Turn turn(&lines_, lineOf(platformId));
    co_await turn.wait();
    std::optional<double> balance;
    const Settled<bool> back = co_await settled(moveBalanceBack(platformId, Flow::fromNow(), balance));
    // The amounts on show changed (or may have): the lists reload them.
    AuthManager::instance().setAmtNeedReload();
    if (isSessionExpiry(back.error)) {
        // The session is over before the credit came back: the session-expired notice says where
        // it is. A balance read and not moved back is there for certain.
        if (balance && *balance > 0)
            creditIn_.insert(platformId);
        std::rethrow_exception(back.error);
    }
    // Back, found empty, or the player is told below where it is (or that the site refused it).
    creditIn_.remove(platformId);
    // No balance read, no transfer back sent: the credit is where it was, whatever kept the read
    // from its answer (a broken-down site or a gateway, a page or a reply that cannot be read or
    // broke off, the site away). Cut off by its time, or without an answer that says what became
    // of the transfer back, the leave cannot say whether the credit came back; with the site away
    // it did not. Either way the player is told where to find it.
    if (back.error && (!balance || creditMayBeLeft(back.error)))
        throw CreditLeftException(failure_text::of(back.error), i18n("creditLeftInGameWalletHint"));
    if (back.error)
        std::rethrow_exception(back.error);
}

QCoro::Task<void> GameManager::reTransPoints(Game game)
{
    AuthManager::instance().setAmtNeedReload();
    const qint64 platformId = requirePlatformId(game);
    const std::optional<double> amount = amountToMove(heldAmount(game.maker));
    const platform::TurnLine::Turn turn(&lines_, lineOf(platformId));
    co_await turn.wait();
    TransferIn transfer;
    const Settled<bool> moved = co_await settled(transferInAgain(platformId, amount, Flow::fromNow(), transfer));
    if (transfer.mayHaveMoved)
        creditIn_.insert(platformId);
    // A transfer cut off by the flow's time, or answered neither done nor refused, may have moved
    // the credit: the player is told where. One refused, or that never reached the site, left it
    // in the main wallet.
    if (moved.error && transfer.mayHaveMoved)
        throw CreditLeftException(failure_text::of(moved.error), i18n("creditLeftInGameWalletHint"));
    if (moved.error)
        std::rethrow_exception(moved.error);
}

QCoro::Task<void> GameManager::transferInAgain(qint64 platformId, std::optional<double> amount, Flow flow,
                                               TransferIn& transfer)
{
    if (!amount) {
        const double balance = co_await HttpConnect::instance().wallet(flow.forRead());
        // An empty (or overdrawn) main wallet has nothing to move.
        if (balance > 0)
            amount = balance;
    }
    if (amount && *amount > 0) {
        QCoro::Task<void> sending = sendTransferIn(platformId, *amount, flow, transfer);
        co_await std::move(sending);
    }
}
