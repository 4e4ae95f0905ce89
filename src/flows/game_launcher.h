#pragma once
// The one launch routine of every layout's game controls (tiles, lists, sliders, hot tabs,
// platform pages). A control keeps a GameLauncher with its LaunchPolicy and calls launch(game):
//   1. logged out: the layout's "noLoginWarning" box (LayoutKit::askToLogIn); nothing is sent;
//   2. the waiting box, closed by its handle; it cannot be dismissed, a transfer is under way;
//   3. GameManager::enterGame (which may ask the layout's amount question over the box) with the
//      policy's big-screen flag;
//   4. the answer: the policy's own opener if it takes it; else the layout's game screen
//      (LayoutSeam::openGame: the hint for a provider offered outside the client whose answer
//      has a game address, else the game page). A transfer that failed before the launch
//      (ApiResult::message) is told in the message box over the hint or the opener's dialog;
//      the game page tells it itself;
//   5. a failure: kit::handleFailure (401: logged out, then the session-expired box whose OK
//      leaves "/" alone, naming credit the site moved into the game or may have; otherwise the
//      failure's text). No game opens after the session has ended. When something else ended the
//      session while the launch ran (a forced log-out), that told the player: the launch ends
//      quietly, and a session the player began since is left alone.
// A tap while a launch of the same launcher runs does nothing, so no second transfer is sent.
// When the control goes away during the launch, the entry is abandoned: nothing more is sent for
// the game, credit already moved into the provider wallet goes back, and nothing is shown. A
// launch of the same provider tapped meanwhile moves its credit in once that has happened.

#include "model/game.h"
#include "util/api_result.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
namespace engine {
class Route;
}

namespace kit {

struct LaunchPolicy {
    enum class BigScreen {
        bySize,  // the big-screen launch from a window 500 wide up (layout_util::isBiggerThanFive)
        never,   // always the mobile launch
    };
    BigScreen bigScreen = BigScreen::bySize;

    // Opens the waiting box over the control; the layout's (LayoutKit::waiting) when empty. It
    // must not be dismissible.
    std::function<engine::Route*(QWidget* control)> waitingBox;

    // The hint rule's own part: given the answer first; true when it has opened what the answer
    // leads to (the Malaysia tiles' download-or-play choice and hint box), false to leave it to
    // the shared rule (the forward hint with an address, else the game screen).
    std::function<bool(QWidget* control, const Game& game, const ApiResult& result)> openAnswer;
};

class GameLauncher : public QObject {
    Q_OBJECT
public:
    // `control` shows the launch's dialogs and pages; the launcher is its child.
    explicit GameLauncher(QWidget* control, LaunchPolicy policy = {});

    // Starts launching `game`; does nothing while a launch of this launcher runs.
    void launch(Game game);
    bool isRunning() const { return running_; }

signals:
    // A launch has ended, whatever its outcome.
    void finished();

private:
    static QCoro::Task<void> run(QPointer<GameLauncher> self, QPointer<QWidget> control, Game game,
                                 LaunchPolicy policy);
    void end();

    QPointer<QWidget> control_;
    LaunchPolicy policy_;
    bool running_ = false;
};

}  // namespace kit
