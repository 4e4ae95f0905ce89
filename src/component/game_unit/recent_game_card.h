#pragma once
// One recently played game: its picture with the provider's logo in a dark strip at the foot,
// and the game's name under it. A tap runs the card's action.

#include "kit/tappable.h"
#include "model/game.h"

#include <QWidget>
#include <functional>

class RecentGameCard : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    RecentGameCard(Game game, std::function<void()> onTap, QWidget* parent = nullptr);

    const Game& game() const { return game_; }
    // The provider logo's address.
    static QString logoAddress(GameMaker maker);

private:
    Game game_;
};
