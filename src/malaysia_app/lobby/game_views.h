#pragma once
// The lobby's two game views, on the kit's GameGrid:
// - GameListGridview: a platform's games as square tiles, as many columns as the screen holds
//   beside the side panel (never fewer than 3), a twinkle over each tile in a checkerboard of
//   blue and red;
// - GameListListView: one picture card per platform (standing for its first game), for the halls
//   whose platforms are listed (live, sport, cockfight).
// A tap launches the game through the layout's launch routine, in the tile's or the list's way.

#include "flows/game_grid.h"
#include "model/game_catagory.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>

class QTimer;
namespace kit {
class GameLauncher;
}

class GameListGridview : public kit::GameGrid {
    Q_OBJECT
public:
    explicit GameListGridview(QWidget* parent = nullptr);
    ~GameListGridview() override;

    // The twinkle over the tile at `position` in a grid of `columns`: blue where line + column is
    // even, red where it is odd.
    static QString sparkAt(int position, int columns);
    // The twinkles' frame shown now; -1 until their frames are decoded.
    int twinkleFrame() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintSpark(QPainter& painter, const kit::TileInfo& tile);
    // The twinkle's current frame at `size` (device pixels), scaled once per frame and size.
    QPixmap sparkFrame(bool blue, const QSize& size);
    void nextTwinkle();

    // The twinkles' frames are decoded once for the process, off the GUI thread, and shared by
    // every grid; each grid runs its own timer over them.
    QTimer* twinkle_;
    int frame_ = 0;
    // The frames at the size of the largest cell drawn; a narrower cell (the columns' widths
    // differ by a pixel) shows the frame's start. Drawing then copies pixels: a frame drawn at
    // another size than its own was resampled at every repaint of the screen, once per tile.
    QSize scaledTo_;
    QHash<int, QPixmap> blueFrames_;
    QHash<int, QPixmap> redFrames_;
    kit::GameLauncher* launcher_;
};

class GameListListView : public kit::GameGrid {
    Q_OBJECT
public:
    explicit GameListListView(QWidget* parent = nullptr);

    void setPlatforms(QList<GameCatagory> platforms);
    const QList<GameCatagory>& platforms() const { return platforms_; }

private:
    QList<GameCatagory> platforms_;
    kit::GameLauncher* launcher_;
};
