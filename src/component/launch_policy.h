#pragma once
// The launch settings of the default and template-5 game controls, named once. Every control
// that starts a game keeps a kit::GameLauncher given one of these; none has a launch routine of
// its own. The template-5 grid, slider, hot tab and platform pages take the default one of the
// same name.
//
// What the controls share is the launcher's: the waiting box that the player cannot close (a
// transfer is under way), and the forward hint for a provider offered outside the client only
// when the launch answer carries a game address (the game screen otherwise, which says that no
// address came). They differ only in the big-screen launch.

#include "flows/game_launcher.h"

namespace launch_policy {

// The expandable and wide game grids: the big-screen launch from a 500-wide window up.
kit::LaunchPolicy grid();
// The recent-games grid, as the grids.
kit::LaunchPolicy recentGames();
// The image slider's game slides, as the grids.
kit::LaunchPolicy slider();
// The cockfight, live and sport pages (a platform card launches its first game), as the grids.
kit::LaunchPolicy platformPage();
// The hot-game tab: always the mobile launch, whatever the window's width.
kit::LaunchPolicy hotTab();

}  // namespace launch_policy
