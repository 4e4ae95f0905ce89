#pragma once
// GameGrid: the games of a hall (or of a search) as tiles in a grid or as rows of a list, on the
// kit's ListView: only the tiles on screen are painted, and their pictures come through
// TileImages when the tiles come on screen. A tap reports the game; launching it is the
// caller's (GameLauncher).
//
// What differs between the layouts' grids is given, not subclassed: the column rule, the cell
// shape and the tile and row looks are a GameGridStyle; a badge or sparkle over a tile is a
// TileDecoration, which learns the tile's place in the grid.

#include "kit/list_style.h"
#include "kit/list_view.h"
#include "kit/tile_images.h"
#include "model/game.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QTextLayout>
#include <functional>

namespace engine {
class ImageCache;
}

namespace kit {

enum class GameDisplay { grid, list };

class GameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ImageUrlRole = Qt::UserRole + 1 };

    explicit GameListModel(QObject* parent = nullptr);
    void setGames(QList<Game> games);
    const QList<Game>& games() const { return games_; }
    const Game& game(int row) const { return games_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Game> games_;
};

// Where a tile is, for its decoration: its position in the list, its line and column in the
// grid (one column in list mode), its cell and where its picture went.
struct TileInfo {
    const Game& game;
    int position;
    int gridRow;
    int gridColumn;
    int columns;
    QRect cell;
    QRect picture;
    GameDisplay display;
};
// Paints over a tile after it is drawn.
using TileDecoration = std::function<void(QPainter&, const TileInfo&)>;

// Paints a game as a grid tile or a list row; for GameGrid (or any view over a GameListModel).
class GameTileDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    GameTileDelegate(TileImages* images, QObject* parent = nullptr);

    void setGridStyle(const GameGridStyle& style);
    void setDisplay(GameDisplay display) { display_ = display; }
    GameDisplay display() const { return display_; }
    void setDecoration(TileDecoration decoration) { decoration_ = std::move(decoration); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the picture of a tile goes in its cell (grid mode).
    QRect tilePictureRect(const QRect& cell) const;
    // The card of a row and the picture in it (list mode); the picture of a picture card is its card.
    QRect rowCardRect(const QRect& cell) const;
    QRect rowPictureRect(const QRect& cell) const;

private:
    void paintTile(QPainter& painter, const QStyleOptionViewItem& option, const Game& game, QRect& picture) const;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option, const Game& game, QRect& picture) const;
    // The picture, the loading box or the failed picture in `box`; false when it failed and
    // there is no failed picture. The picture is decoded to fit `decodeBox` (default: `box`).
    bool paintPicture(QPainter& painter, const QRect& box, const QString& url, BoxFit fit, qreal radius,
                      const QColor& loading, const QString& failedAsset, qreal dpr, QSize decodeBox = {}) const;
    QSize pictureCardBox(int cardWidth) const;
    QPixmap failedPixmap(const QString& asset, const QSize& size, qreal dpr) const;
    // `title` elided to the width of `box` and drawn there as QPainter::drawText draws it with
    // `alignment` (a horizontal one, at the top), from a layout kept for the next frames: a drag
    // paints every tile on screen again at each frame, and shaping their titles anew each time was
    // the largest part of it.
    void drawTitle(QPainter& painter, const QFont& font, const QRect& box, Qt::Alignment alignment,
                   const QString& title) const;
    // A box of one colour with rounded corners: filled once at its size and then copied, the same
    // pixels for a fraction of the time (the box of every tile still loading, at each frame).
    void fillBox(QPainter& painter, const QRect& box, qreal radius, const QColor& color) const;

    TileImages* images_;
    GameGridStyle style_;
    GameDisplay display_ = GameDisplay::grid;
    TileDecoration decoration_;
    QFont tileFont_;
    QFont rowFont_;
    mutable QHash<QString, QPixmap> failedPixmaps_;  // by asset and size
    mutable QCache<QString, QTextLayout> titles_;     // by font, direction, width and title
    mutable QHash<QString, QImage> boxes_;            // by size, radius and colour, in device pixels
};

class GameGrid : public ListView {
    Q_OBJECT
public:
    explicit GameGrid(QWidget* parent = nullptr);
    ~GameGrid() override;

    // A new list starts at its top.
    void setGames(QList<Game> games);
    const QList<Game>& games() const { return model_->games(); }

    // Switching keeps the game at the top of the screen at the top.
    void setDisplay(GameDisplay display);
    GameDisplay display() const { return delegate_->display(); }
    // Shows the games as the player chose in the settings ("gameDisplay") and follows the
    // choice while the grid lives.
    void followDisplaySetting();

    void setGridStyle(const GameGridStyle& style);
    const GameGridStyle& gridStyle() const { return style_; }
    void setDecoration(TileDecoration decoration);

    TileImages& images() { return *images_; }
    // Tests and benchmarks: the image cache to use instead of the shared one.
    void setImageCache(engine::ImageCache* cache) { images_->setCache(cache); }
    GameListModel* gameModel() const { return model_; }
    GameTileDelegate* tileDelegate() const { return delegate_; }

signals:
    void gameTapped(const Game& game);

private:
    void applyDisplay();
    void keepLoadsOnScreen(int first, int last);
    void pictureChanged(const QString& url);

    GameGridStyle style_;
    GameListModel* model_;
    TileImages* images_;
    GameTileDelegate* delegate_;
    bool followsSetting_ = false;
};

}  // namespace kit
