#pragma once
// The Malaysia lobby's game controls as the tests put them on a page: a grid tile, a platform
// card and a slide, each holding one game, and the player's tap on that game.

#include "flows/game_launcher.h"
#include "malaysia_app/lobby/game_views.h"
#include "malaysia_app/lobby/ss_slider.h"
#include "model/game.h"
#include "support/game_session.h"

#include <QAbstractItemView>
#include <QTest>
#include <QWidget>

namespace lobby_controls {

enum class Control { tile, list, slider };

// The control of `control`'s kind holding `game`, shown on `page`.
inline QWidget* put(QWidget* page, Control control, const Game& game)
{
    switch (control) {
    case Control::tile: {
        auto* grid = new GameListGridview(page);
        grid->setGeometry(0, 0, 300, 400);
        grid->setGames({game});
        grid->show();
        return grid;
    }
    case Control::list: {
        auto* list = new GameListListView(page);
        list->setGeometry(0, 0, 300, 400);
        GameCatagory platform;
        platform.id = test_support::kGamePlatform;
        platform.gamePlatformDetail = {game};
        list->setPlatforms({platform});
        list->show();
        return list;
    }
    case Control::slider: {
        Slideshow slide;
        slide.openLinkMethod = OpenLinkMethod::inappGame;
        slide.gameUrl = game;
        return new SSSlider({slide}, page);
    }
    }
    return nullptr;
}

// The launcher a tile or a platform card launches its game with; none for a slide.
inline kit::GameLauncher* launcherOf(QWidget* control) { return control->findChild<kit::GameLauncher*>(); }

// The player's tap on the game the control holds.
inline void tap(QWidget* control)
{
    if (auto* slider = qobject_cast<SSSlider*>(control)) {
        slider->runAction(0);
        return;
    }
    auto* view = qobject_cast<QAbstractItemView*>(control);
    if (!view)
        return;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
}

}  // namespace lobby_controls
