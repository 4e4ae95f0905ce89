#pragma once
// What the core and the shared screens ask of the layout the build runs: its message box, its
// waiting box, its session-expired box, its amount question before a game, its log-in request and
// the game screen a launch opens. Each layout's kit (kit::LayoutKit, which adds the layout's
// styles and frames) answers it and registers itself here, the way the layout registers its
// branch of the route table; callers ask the current layout through layout_seam::current() and
// never test the build's layout themselves.
//
// It lies under the services, so that they can ask the layout without knowing the kit or any
// layout's folder. The layout to answer is the one the build configuration names, as the session
// keeps it (AuthManager hands it over when it is made).
//
// Every method that opens something pushes one modal route on the navigator holding `context`
// and answers its handle at once (keep it in a QPointer: the handle dies with its route).

#include "util/constants.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
struct ApiResult;
struct Game;
namespace engine {
class Route;
}

struct LayoutMessageOptions {
    std::optional<QString> title;
    // A tap beside the box (or a back request) closes it without running onOk.
    bool dismissible = true;
    // Runs after OK has closed the box.
    std::function<void()> onOk;
};

class LayoutSeam {
public:
    using MessageOptions = LayoutMessageOptions;

    virtual ~LayoutSeam() = default;

    // The layout's message box with one OK button.
    virtual engine::Route* message(QWidget* context, const QString& text, MessageOptions options = {}) = 0;
    // The layout's waiting box; the player cannot close it, its opener closes it by the handle.
    virtual engine::Route* waiting(QWidget* context) = 0;
    // The session-expired box (not dismissible); its OK returns to "/" alone. The caller has
    // ended the session already. A `note` that is not empty follows the box's text, a paragraph
    // apart (failure_text::withNote): what the ended session left behind.
    virtual engine::Route* sessionExpired(QWidget* context, const QString& note) = 0;
    engine::Route* sessionExpired(QWidget* context) { return sessionExpired(context, QString()); }
    // Asks how much to move into the provider's wallet before `game` starts; none when the
    // player closed the question without an amount.
    virtual QCoro::Task<std::optional<double>> askTransferAmount(Game game, QPointer<QWidget> context) = 0;
    // Tells a logged-out player that the action needs a session ("noLoginWarning"), and then
    // does what the layout does next (the default layouts open "/login" once the box has closed).
    virtual engine::Route* askToLogIn(QWidget* context) = 0;
    // Opens what a launch's answer leads to over `context`: the game screen, which shows a failed
    // transfer's text itself; or, for a provider offered outside the client whose answer has a
    // game address, the hint that sends the player there, with the failed transfer's text in the
    // message box over it. Every layout shares the default layout's screens (see
    // setSharedGameScreen); a layout with screens of its own overrides this.
    virtual void openGame(QWidget* context, const Game& game, const ApiResult& result);
};

namespace layout_seam {

// Registers the seam of a layout when the library loads (kit::LayoutKitRegistrar does it for a
// layout's kit).
using Factory = std::function<std::unique_ptr<LayoutSeam>()>;
void registerLayout(AppVersion layout, Factory factory);
bool isRegistered(AppVersion layout);

// The seam of the layout of the build (made at first use, and made again when the layout has
// changed, as tests that switch the configuration do).
LayoutSeam& current();
// Forgets the seam made, so that the next current() makes it again.
void resetForTesting();

// Where the layout of the build is read: the build configuration until the session hands over
// the record it keeps.
void setLayoutChoice(std::function<AppVersion()> choice);
// The layout of the build as read there.
AppVersion chosenLayout();

// The game screen that LayoutSeam::openGame opens; the default layout registers it.
using GameScreen = std::function<void(QWidget* context, const Game& game, const ApiResult& result)>;
void setSharedGameScreen(GameScreen open);
struct GameScreenRegistrar {
    explicit GameScreenRegistrar(GameScreen open) { setSharedGameScreen(std::move(open)); }
};

}  // namespace layout_seam
