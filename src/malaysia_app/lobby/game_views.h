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

#include <QList>
#include <QPointer>

#include <memory>

class QTimer;
struct TwinkleFrames;
namespace kit {
class GameLauncher;
class OnScreen;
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
    // Whether the twinkles move on to their next frames.
    bool isTwinkling() const;

private:
    void paintSpark(QPainter& painter, const kit::TileInfo& tile);
    void nextTwinkle();

    // Takes the twinkles' frames decoded at `size` once they come.
    void twinklesDecoded(const QSize& size, const std::shared_ptr<const TwinkleFrames>& frames);

    // The twinkles' frames are decoded off the GUI thread at the size the cells are drawn at, and
    // shared by every grid that draws them at that size; each grid runs its own timer over them.
    QTimer* twinkle_;
    kit::OnScreen* onScreen_ = nullptr;
    int frame_ = 0;
    // The frames at the size of the largest cell drawn (device pixels); a narrower cell (the
    // columns' widths differ by a pixel) shows the frame's start. Drawing then copies pixels: a
    // frame drawn at another size than its own was resampled at every repaint of the screen, once
    // per tile. Until the frames of a larger size come, those of the smaller one are drawn.
    QSize scaledTo_;
    std::shared_ptr<const TwinkleFrames> twinkles_;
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
