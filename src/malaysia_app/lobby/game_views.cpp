#include "malaysia_app/lobby/game_views.h"

#include "engine/assets.h"
#include "engine/image_decode.h"
#include "flows/game_launcher.h"
#include "malaysia_app/lobby/lobby_style.h"
#include "malaysia_app/lobby/my_launch.h"

#include <QImageReader>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// The two twinkle animations, decoded once for the process on the picture threads: reading a
// frame of a GIF on the GUI thread made the frames that showed one several times slower.
class Twinkles : public QObject {
    Q_OBJECT
public:
    struct Animation {
        QList<QImage> frames;
        QList<int> delays;  // ms
    };

    static Twinkles& shared()
    {
        static auto* twinkles = new Twinkles;  // never destroyed: grids may ask until the end
        return *twinkles;
    }
    bool ready() const { return ready_; }
    const Animation& blue() const { return blue_; }
    const Animation& red() const { return red_; }
    int frameCount() const { return int(std::min(blue_.frames.size(), red_.frames.size())); }
    int delay(int frame) const { return std::max(20, blue_.delays.value(frame, 100)); }

    // Starts the decode once; loaded() follows on this thread.
    void load()
    {
        if (asked_)
            return;
        asked_ = true;
        const QString bluePath = engine::assets::resourcePath(QStringLiteral("assets/brul/index/spark_blue.gif"));
        const QString redPath = engine::assets::resourcePath(QStringLiteral("assets/brul/index/spark_red.gif"));
        engine::startDecoding([this, bluePath, redPath] {
            Animation blue = read(bluePath);
            Animation red = read(redPath);
            QMetaObject::invokeMethod(
                this,
                [this, blue = std::move(blue), red = std::move(red)]() mutable {
                    blue_ = std::move(blue);
                    red_ = std::move(red);
                    ready_ = frameCount() > 0;
                    emit loaded();
                },
                Qt::QueuedConnection);
        });
    }

signals:
    void loaded();

private:
    static Animation read(const QString& path)
    {
        Animation animation;
        QImageReader reader(path);
        while (reader.canRead()) {
            QImage frame = reader.read();
            if (frame.isNull())
                break;
            animation.frames.append(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            animation.delays.append(reader.nextImageDelay());
        }
        return animation;
    }

    Animation blue_;
    Animation red_;
    bool asked_ = false;
    bool ready_ = false;
};

}  // namespace

GameListGridview::GameListGridview(QWidget* parent)
    : kit::GameGrid(parent),
      twinkle_(new QTimer(this)),
      launcher_(new kit::GameLauncher(this, my_launch::policy(my_launch::Control::tile)))
{
    connect(this, &kit::GameGrid::gameTapped, launcher_, &kit::GameLauncher::launch);
    setGridStyle(lobby_style::gridStyle());
    setDecoration([this](QPainter& painter, const kit::TileInfo& tile) { paintSpark(painter, tile); });
    // Both twinkles change frames together; one repaint of what is on screen serves both.
    twinkle_->setSingleShot(true);
    connect(twinkle_, &QTimer::timeout, this, &GameListGridview::nextTwinkle);
    Twinkles& twinkles = Twinkles::shared();
    connect(&twinkles, &Twinkles::loaded, this, [this] {
        if (isVisible())
            twinkle_->start(Twinkles::shared().delay(frame_));
        viewport()->update();
    });
    twinkles.load();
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

int GameListGridview::twinkleFrame() const
{
    return Twinkles::shared().ready() ? frame_ : -1;
}

void GameListGridview::nextTwinkle()
{
    const Twinkles& twinkles = Twinkles::shared();
    if (!twinkles.ready())
        return;
    frame_ = (frame_ + 1) % twinkles.frameCount();
    viewport()->update();
    twinkle_->start(twinkles.delay(frame_));
}

void GameListGridview::paintSpark(QPainter& painter, const kit::TileInfo& tile)
{
    if (tile.display != kit::GameDisplay::grid || !Twinkles::shared().ready())
        return;
    const bool blue = (tile.gridRow + tile.gridColumn) % 2 == 0;
    const qreal dpr = painter.device()->devicePixelRatioF();
    const QSize device = (QSizeF(tile.cell.size()) * dpr).toSize();
    if (device.width() > scaledTo_.width() || device.height() > scaledTo_.height() || scaledTo_.isEmpty()) {
        scaledTo_ = scaledTo_.expandedTo(device);
        blueFrames_.clear();
        redFrames_.clear();
    }
    const QPixmap frame = sparkFrame(blue, scaledTo_);
    if (frame.isNull())
        return;
    painter.drawPixmap(QRectF(tile.cell.topLeft(), QSizeF(device) / dpr), frame, QRectF(QPointF(0, 0), QSizeF(device)));
}

QPixmap GameListGridview::sparkFrame(bool blue, const QSize& size)
{
    QHash<int, QPixmap>& scaled = blue ? blueFrames_ : redFrames_;
    auto it = scaled.constFind(frame_);
    if (it != scaled.cend())
        return *it;
    const Twinkles& twinkles = Twinkles::shared();
    const QImage frame = (blue ? twinkles.blue() : twinkles.red()).frames.value(frame_);
    if (frame.isNull() || size.isEmpty())
        return {};
    const QPixmap fitted = QPixmap::fromImage(
        frame.size() == size ? frame : frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.insert(frame_, fitted);
    return fitted;
}

void GameListGridview::showEvent(QShowEvent* event)
{
    kit::GameGrid::showEvent(event);
    // Twinkling only while the grid can be seen.
    if (Twinkles::shared().ready())
        twinkle_->start(Twinkles::shared().delay(frame_));
}

void GameListGridview::hideEvent(QHideEvent* event)
{
    kit::GameGrid::hideEvent(event);
    twinkle_->stop();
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

#include "game_views.moc"
