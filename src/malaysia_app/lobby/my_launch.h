#pragma once
// How the Malaysia lobby launches a game, as a policy of the kit's one launch routine
// (kit::GameLauncher). The three controls share the routine and differ in what they do with the
// launch answer:
// - a grid tile: a provider whose games run outside the client (mega888, pussy, kiss918,
//   clubsuncity, alibaba) gets the download-or-play dialog; a b2b provider (b2b, b2bsportsbook,
//   b2blottery) the hint box, whose OK opens the game outside; any other the game screen;
// - the platform list and a slide: the shared rule (the forward hint for an outside provider whose
//   answer has an address, else the game screen). The list waits in the progress box.
// Every address from the answer opens under the address policy; one it refuses, or that nothing
// on the device opens, is told with "deviceNotSupport".

#include "flows/game_launcher.h"
#include "model/game.h"
#include "util/api_result.h"
#include "util/url_policy.h"

#include <QWidget>

class QLabel;
namespace engine {
class Route;
}

namespace my_launch {

enum class Control { tile, list, slider };

kit::LaunchPolicy policy(Control control);

// The tile's own part of the answer; false when the shared rule takes it.
bool openTileAnswer(QWidget* control, const Game& game, const ApiResult& result);

// The hint box of a b2b tile: its OK opens the game outside.
engine::Route* openHintBox(QWidget* control, const Game& game, const ApiResult& result);
// What the hint box's OK opens: a web address in the browser; another address in the provider's
// own application when the device has it, else the download address in the browser.
void openOutside(QWidget* context, const ApiResult& result);
// Opens a server's address in the browser or the application it names, when the address policy
// allows it; otherwise (or when nothing opens it) the "deviceNotSupport" box. False when refused.
bool openAddress(QWidget* context, const QString& address, url_policy::Schemes schemes);

}  // namespace my_launch

// The download-or-play dialog of a tile whose provider's games run outside the client: the game's
// picture, the hint, and the two buttons. It stays open while the player downloads or plays; its
// close button moves the provider wallet's credit back to the main wallet before it closes.
class DownloadOrPlay : public QWidget {
    Q_OBJECT
public:
    DownloadOrPlay(Game game, ApiResult result, QWidget* parent = nullptr);

    static engine::Route* open(QWidget* context, const Game& game, const ApiResult& result);

    QWidget* downloadButton() const { return download_; }
    QWidget* playButton() const { return play_; }
    void tapDownload();
    void tapPlay();
    // The frame's close button: the credit back, then both boxes closed.
    void close();

signals:
    // The credit has been asked back and the dialog has closed (whatever the answer).
    void closed();

private:
    QCoro::Task<void> leave();

    Game game_;
    ApiResult result_;
    QWidget* download_;
    QWidget* play_;
    bool leaving_ = false;
};
