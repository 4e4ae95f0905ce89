#include "services/game_manager.h"

#include "kit/layout_kit.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "util/failure_text.h"
#include "util/settled_task.h"
#include "util/type_util.h"
#include "util/used_exception.h"

#include <QCoroSignal>

namespace {

// The request cannot be sent without the provider's wallet id.
qint64 requirePlatformId(const Game& game)
{
    if (!game.gamePlatformId)
        throw PlainException(QStringLiteral("No GameType"));
    return *game.gamePlatformId;
}

}  // namespace

QString GameManager::failureText(std::exception_ptr error)
{
    return failure_text::of(std::move(error));
}

GameManager& GameManager::instance()
{
    static GameManager manager;
    return manager;
}

std::optional<double> GameManager::heldAmount(GameMaker maker)
{
    const auto& held = Settings::instance().transSettings();
    if (!held)
        return std::nullopt;
    return held->getMax(type_util::gmToStrSettingsVer(maker));
}

QCoro::Task<GameResponse> GameManager::transferAndLaunch(Game game, EntryWatch watch, bool bigScreen)
{
    const bool feature = AuthManager::instance().app().transferSettingsOn;
    std::optional<double> amount;
    if (feature) {
        amount = heldAmount(game.maker);
        if (!amount) {
            amount = co_await kit::layoutKit().askTransferAmount(game, watch.context);
            watch.check();
        }
    }
    const qint64 platformId = requirePlatformId(game);
    auto& http = HttpConnect::instance();
    if (feature && amount && *amount != -1 && *amount != 0) {
        // A negative amount other than -1 moves nothing.
        if (*amount > 0) {
            co_await http.transferIn(platformId, *amount);
            watch.check();
        }
    } else {
        const double balance = co_await http.wallet();
        watch.check();
        if (balance > 0) {
            co_await http.transferIn(platformId, balance);
            watch.check();
        }
    }
    co_return co_await http.launchGame(game, bigScreen);
}

QCoro::Task<ApiResult> GameManager::enterGame(Game game, QWidget* context, bool bigScreen)
{
    AuthManager::instance().setAmtNeedReload();
    inGame = true;
    const EntryWatch watch{QPointer<QWidget>(context), context != nullptr};

    // The steps run in their own coroutine and their failure is caught in a small one (see
    // settled_task.h: no try block around co_await in a coroutine that holds the game).
    Settled<GameResponse> first = co_await settled(transferAndLaunch(game, watch, bigScreen));
    if (first.value)
        co_return ApiResult{std::nullopt, std::move(*first.value)};

    // The session is gone: launching anyway would only fail again at the provider. The caller
    // logs out and shows the session-expired message.
    if (isSessionExpiry(first.error))
        std::rethrow_exception(first.error);
    // Without the provider's wallet id no launch can be asked for either: that is the failure.
    if (!game.gamePlatformId)
        std::rethrow_exception(first.error);
    // Nobody waits for this game any more.
    if (watch.abandoned()) {
        inGame = false;
        throw GameEntryAbandoned();
    }
    const QString failure = failure_text::of(first.error);

    // One more launch with the first failure's text; if this one fails too, that failure is
    // the caller's.
    GameResponse response = co_await HttpConnect::instance().launchGame(game, bigScreen);
    co_return ApiResult{failure, std::move(response)};
}

void GameManager::EntryWatch::check() const
{
    if (abandoned())
        throw GameEntryAbandoned();
}

QCoro::Task<void> GameManager::leaveGame(Game game)
{
    inGame = false;
    const qint64 platformId = requirePlatformId(game);
    auto& http = HttpConnect::instance();
    // A transfer in still on its way would land after the balance is read and stay in the
    // provider wallet: the leave starts once it has ended.
    while (reloadsRunning(platformId) > 0)
        co_await qCoro(this, &GameManager::reloadEnded);
    // The provider session may still be open when its log-out fails, but the credit must come
    // back regardless: go on to read the balance and move it.
    co_await settled(http.logoutGame(platformId));
    const double balance = co_await http.userBalance(platformId);
    if (balance > 0)
        co_await http.transferOut(platformId, balance);
    // The amounts on show changed (or may have): the lists reload them.
    AuthManager::instance().setAmtNeedReload();
}

QCoro::Task<void> GameManager::reTransPoints(Game game)
{
    AuthManager::instance().setAmtNeedReload();
    const qint64 platformId = requirePlatformId(game);
    co_await countReload(platformId, transferInAgain(platformId, heldAmount(game.maker)));
}

QCoro::Task<void> GameManager::transferInAgain(qint64 platformId, std::optional<double> amount)
{
    auto& http = HttpConnect::instance();
    if (amount && *amount != -1 && *amount != 0) {
        if (*amount > 0)
            co_await http.transferIn(platformId, *amount);
        co_return;
    }
    const double balance = co_await http.wallet();
    // An empty (or overdrawn) main wallet has nothing to move.
    if (balance > 0)
        co_await http.transferIn(platformId, balance);
}

QCoro::Task<void> GameManager::countReload(qint64 platformId, QCoro::Task<void> steps)
{
    struct Counted {
        GameManager* manager;
        qint64 id;
        ~Counted() { manager->reloadFinished(id); }
    };
    ++reloadsRunning_[platformId];
    const Counted counted{this, platformId};
    co_await std::move(steps);
}

void GameManager::reloadFinished(qint64 platformId)
{
    if (--reloadsRunning_[platformId] <= 0)
        reloadsRunning_.remove(platformId);
    // Told on the next turn of the event loop, so a waiting leave does not go on inside the end
    // of the reload's own frame.
    QMetaObject::invokeMethod(this, [this, platformId] { emit reloadEnded(platformId); }, Qt::QueuedConnection);
}
