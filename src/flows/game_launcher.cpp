#include "flows/game_launcher.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "kit/layout_kit.h"
#include "services/auth_manager.h"
#include "services/game_manager.h"
#include "util/layout_util.h"
#include "util/settled_task.h"
#include "util/type_util.h"

namespace kit {

namespace {

// Step 4: what the answer leads to.
void openAnswer(QWidget* control, const Game& game, const ApiResult& result, const LaunchPolicy& policy)
{
    if (!policy.openAnswer || !policy.openAnswer(control, game, result)) {
        layoutKit().openGame(control, game, result);
        return;
    }
    // Over what the policy opened, so that the player reads it first.
    if (result.message)
        layoutKit().message(control, *result.message);
}

}  // namespace

GameLauncher::GameLauncher(QWidget* control, LaunchPolicy policy)
    : QObject(control), control_(control), policy_(std::move(policy))
{
}

void GameLauncher::launch(Game game)
{
    if (running_ || !control_)
        return;
    running_ = true;
    detach(run(this, control_, std::move(game), policy_), "game launch");
}

void GameLauncher::end()
{
    running_ = false;
    emit finished();
}

QCoro::Task<void> GameLauncher::run(QPointer<GameLauncher> self, QPointer<QWidget> control, Game game,
                                    LaunchPolicy policy)
{
    if (!AuthManager::instance().isLogin()) {
        layoutKit().askToLogIn(control);
        if (self)
            self->end();
        co_return;
    }
    QPointer<engine::Route> box = policy.waitingBox ? policy.waitingBox(control) : layoutKit().waiting(control);
    const bool bigScreen = policy.bigScreen == LaunchPolicy::BigScreen::bySize
                        && layout_util::isBiggerThanFive(control.data());

    Settled<ApiResult> entry = co_await settled(GameManager::instance().enterGame(game, AmountQuestion(control), bigScreen));

    closeWaiting(box);
    if (self)
        self->end();
    // The control has gone: the entry sent nothing more after that, and there is no one to tell.
    // Nor when the session it began in was ended meanwhile by something else, which told the
    // player: a second notice would only repeat it, and the session in force now (the player may
    // have logged in again) is not the entry's to end.
    if (!control || failedWith<GameEntryAbandoned>(entry.error) || failedWith<GameEntryEndedWithSession>(entry.error))
        co_return;
    if (entry.error) {
        handleFailure(control, entry.error);
        co_return;
    }
    openAnswer(control, game, *entry.value, policy);
}

}  // namespace kit
