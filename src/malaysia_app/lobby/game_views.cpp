#include "malaysia_app/lobby/game_views.h"

#include "engine/assets.h"
#include "kit/game_launcher.h"
#include "malaysia_app/lobby/lobby_style.h"
#include "malaysia_app/lobby/my_launch.h"

#include <QMovie>
#include <QPainter>

namespace {

QMovie* spark(const QString& asset, QObject* parent)
{
    auto* movie = new QMovie(engine::assets::resourcePath(asset), QByteArray(), parent);
    movie->setCacheMode(QMovie::CacheAll);
    return movie;
}

}  // namespace

GameListGridview::GameListGridview(QWidget* parent)
    : kit::GameGrid(parent),
      blue_(spark(QStringLiteral("assets/brul/index/spark_blue.gif"), this)),
      red_(spark(QStringLiteral("assets/brul/index/spark_red.gif"), this)),
      launcher_(new kit::GameLauncher(this, my_launch::policy(my_launch::Control::tile)))
{
    connect(this, &kit::GameGrid::gameTapped, launcher_, &kit::GameLauncher::launch);
    setGridStyle(lobby_style::gridStyle());
    setDecoration([this](QPainter& painter, const kit::TileInfo& tile) { paintSpark(painter, tile); });
    // Both twinkles change frames together; one repaint of what is on screen serves both.
    connect(blue_, &QMovie::frameChanged, viewport(), qOverload<>(&QWidget::update));
}

GameListGridview::~GameListGridview() = default;

QString GameListGridview::sparkAt(int position, int columns)
{
    columns = qMax(1, columns);
    const int line = position / columns;
    const int column = position % columns;
    return (line + column) % 2 == 0 ? QStringLiteral("assets/brul/index/spark_blue.gif")
                                    : QStringLiteral("assets/brul/index/spark_red.gif");
}

void GameListGridview::paintSpark(QPainter& painter, const kit::TileInfo& tile)
{
    if (tile.display != kit::GameDisplay::grid)
        return;
    const bool blue = (tile.gridRow + tile.gridColumn) % 2 == 0;
    const qreal dpr = painter.device()->devicePixelRatioF();
    const QSize device = (QSizeF(tile.cell.size()) * dpr).toSize();
    if (device.width() > scaledTo_.width() || device.height() > scaledTo_.height() || scaledTo_.isEmpty()) {
        scaledTo_ = scaledTo_.expandedTo(device);
        blueFrames_.clear();
        redFrames_.clear();
        // Frames not read yet come at that size; those read already are scaled once here.
        blue_->setScaledSize(scaledTo_);
        red_->setScaledSize(scaledTo_);
    }
    const QPixmap frame = blue ? sparkFrame(blue_, blueFrames_, scaledTo_) : sparkFrame(red_, redFrames_, scaledTo_);
    if (frame.isNull())
        return;
    painter.drawPixmap(QRectF(tile.cell.topLeft(), QSizeF(device) / dpr), frame, QRectF(QPointF(0, 0), QSizeF(device)));
}

QPixmap GameListGridview::sparkFrame(QMovie* movie, QHash<int, QPixmap>& scaled, const QSize& size)
{
    const int number = movie->currentFrameNumber();
    auto it = scaled.constFind(number);
    if (it != scaled.cend())
        return *it;
    const QPixmap frame = movie->currentPixmap();
    if (frame.isNull() || size.isEmpty())
        return {};
    QPixmap fitted = frame.size() == size ? frame : frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.insert(number, fitted);
    return fitted;
}

void GameListGridview::showEvent(QShowEvent* event)
{
    kit::GameGrid::showEvent(event);
    // Twinkling only while the grid can be seen.
    blue_->start();
    red_->start();
}

void GameListGridview::hideEvent(QHideEvent* event)
{
    kit::GameGrid::hideEvent(event);
    blue_->stop();
    red_->stop();
}

// ---------------------------------------------------------------------------------------------

GameListListView::GameListListView(QWidget* parent)
    : kit::GameGrid(parent), launcher_(new kit::GameLauncher(this, my_launch::policy(my_launch::Control::list)))
{
    setGridStyle(lobby_style::platformCardStyle());
    setDisplay(kit::GameDisplay::list);
    connect(this, &kit::ListView::tapped, this, [this](const QModelIndex& index) {
        // A platform without games is an empty card: nothing to launch.
        if (index.isValid() && index.row() < platforms_.size() && !platforms_[index.row()].gamePlatformDetail.isEmpty())
            launcher_->launch(platforms_[index.row()].gamePlatformDetail.first());
    });
}

void GameListListView::setPlatforms(QList<GameCatagory> platforms)
{
    platforms_ = std::move(platforms);
    QList<Game> cards;
    cards.reserve(platforms_.size());
    // A platform stands for its first game; one without games is an empty card.
    for (const GameCatagory& platform : platforms_)
        cards.append(platform.gamePlatformDetail.isEmpty() ? Game{} : platform.gamePlatformDetail.first());
    setGames(std::move(cards));
}
