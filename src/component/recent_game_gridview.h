#pragma once
// The games the player played lately (the recent-games hall), grouped by provider, the provider
// the site names last first: a centred, wrapping set of groups, each a wrapping run of game
// cards. A tap launches the game. The list loads when the view first shows, whenever it is
// told that its surroundings changed after a game was played, and when it leaves the screen,
// but never twice within a minute (kit::RecentGames); a failed load keeps the list and can be
// followed by another at the next trigger.

#include "engine/clock.h"
#include "flows/recent_games.h"

#include <QList>
#include <QWidget>

class RecentGameCard;
namespace kit {
class GameLauncher;
}

class RecentGameGridView : public QWidget {
    Q_OBJECT
public:
    explicit RecentGameGridView(qint64 hallId, QWidget* parent = nullptr);
    // Tests: the site and the clock of the model.
    RecentGameGridView(qint64 hallId, kit::RecentGames::Request request, engine::Clock& clock,
                       QWidget* parent = nullptr);

    kit::RecentGames* model() const { return model_; }
    // The cards in the order shown, and how many cards each group holds.
    QList<RecentGameCard*> cards() const { return cards_; }
    QList<int> groupSizes() const;

    // What the view depends on changed (the amount-reload flag moved): a load when a game was
    // played since the last one.
    void surroundingsChanged();
    void enterGame(const Game& game);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProviders();
    int place(int width, bool apply) const;

    kit::RecentGames* model_;
    kit::GameLauncher* launcher_;
    QList<QList<RecentGameCard*>> groups_;
    QList<RecentGameCard*> cards_;
    bool shownOnce_ = false;
};
