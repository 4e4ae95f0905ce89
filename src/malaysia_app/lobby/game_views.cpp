#include "malaysia_app/lobby/game_views.h"

#include "engine/assets.h"
#include "engine/image_decode.h"
#include "flows/game_launcher.h"
#include "kit/on_screen.h"
#include "malaysia_app/lobby/my_launch.h"
#include "malaysia_app/style/my_style.h"

#include <QImageReader>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

// The frames of the two twinkles at one size, as drawn: blue and red change frames together.
struct TwinkleFrames {
    QList<QImage> blue;
    QList<QImage> red;
    QList<int> delays;  // ms, the blue one's

    int count() const { return int(std::min(blue.size(), red.size())); }
    int delay(int frame) const { return std::max(20, delays.value(frame, 100)); }
};

namespace {

// The twinkles, decoded on the picture threads at the size a grid draws them (reading a frame of
// a GIF on the GUI thread made the frames that showed one several times slower) and shared by
// the grids that draw them at that size. Frames no grid holds any more are let go: the frames at
// the GIFs' own size, or at a size no longer drawn, were memory the home page kept for nothing.
class Twinkles : public QObject {
    Q_OBJECT
public:
    static Twinkles& shared()
    {
        static auto* twinkles = new Twinkles;  // never destroyed: grids may ask until the end
        return *twinkles;
    }

    // The frames at `size` (device pixels) when a grid holds them already; otherwise null, and
    // decoded() follows on this thread once they are read.
    std::shared_ptr<const TwinkleFrames> at(const QSize& size)
    {
        std::erase_if(sizes_, [](const Sized& sized) { return !sized.decoding && sized.frames.expired(); });
        for (const Sized& sized : sizes_) {
            if (sized.size == size)
                return sized.frames.lock();  // null while decoding
        }
        sizes_.push_back({size, {}, true});
        const QString bluePath = engine::assets::resourcePath(QStringLiteral("assets/brul/index/spark_blue.gif"));
        const QString redPath = engine::assets::resourcePath(QStringLiteral("assets/brul/index/spark_red.gif"));
        engine::startDecoding([this, bluePath, redPath, size] {
            auto frames = std::make_shared<TwinkleFrames>();
            frames->blue = read(bluePath, size, &frames->delays);
            frames->red = read(redPath, size, nullptr);
            QMetaObject::invokeMethod(
                this,
                [this, size, frames = std::shared_ptr<const TwinkleFrames>(std::move(frames))] {
                    for (Sized& sized : sizes_) {
                        if (sized.size == size) {
                            sized.decoding = false;
                            sized.frames = frames;
                        }
                    }
                    emit decoded(size, frames);
                },
                Qt::QueuedConnection);
        });
        return {};
    }

signals:
    void decoded(const QSize& size, const std::shared_ptr<const TwinkleFrames>& frames);

private:
    struct Sized {
        QSize size;
        std::weak_ptr<const TwinkleFrames> frames;
        bool decoding = false;
    };

    // Every frame of the GIF at `path`, scaled to `size` as a frame drawn there is.
    static QList<QImage> read(const QString& path, const QSize& size, QList<int>* delays)
    {
        QList<QImage> frames;
        QImageReader reader(path);
        while (reader.canRead()) {
            QImage frame = reader.read();
            if (frame.isNull())
                break;
            frame = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (frame.size() != size)
                frame = frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            frames.append(frame);
            if (delays)
                delays->append(reader.nextImageDelay());
        }
        return frames;
    }

    std::vector<Sized> sizes_;
};

}  // namespace

GameListGridview::GameListGridview(QWidget* parent)
    : kit::GameGrid(parent),
      twinkle_(new QTimer(this)),
      launcher_(new kit::GameLauncher(this, my_launch::policy(my_launch::Control::tile)))
{
    connect(this, &kit::GameGrid::gameTapped, launcher_, &kit::GameLauncher::launch);
    setGridStyle(myStyles().lobby.gameGrid);
    setDecoration([this](QPainter& painter, const kit::TileInfo& tile) { paintSpark(painter, tile); });
    // Both twinkles change frames together; one repaint of what is on screen serves both.
    twinkle_->setSingleShot(true);
    connect(twinkle_, &QTimer::timeout, this, &GameListGridview::nextTwinkle);
    connect(&Twinkles::shared(), &Twinkles::decoded, this, &GameListGridview::twinklesDecoded);
    // Twinkling only while the grid can be seen: not in a hidden hall, under a dialog or a page,
    // nor in a minimised window.
    onScreen_ = new kit::OnScreen(this, [this](bool onScreen) {
        if (!onScreen)
            twinkle_->stop();
        else if (twinkleFrame() >= 0 && !twinkle_->isActive())
            twinkle_->start(twinkles_->delay(frame_));
    });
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
    return twinkles_ && twinkles_->count() > 0 ? frame_ : -1;
}

void GameListGridview::twinklesDecoded(const QSize& size, const std::shared_ptr<const TwinkleFrames>& frames)
{
    // Only the size this grid draws at now (a grid that has not drawn yet waits for its own).
    if (size != scaledTo_)
        return;
    twinkles_ = frames;
    if (twinkleFrame() < 0)
        return;
    frame_ %= twinkles_->count();
    if (onScreen_->isOnScreen() && !twinkle_->isActive())
        twinkle_->start(twinkles_->delay(frame_));
    viewport()->update();
}

void GameListGridview::nextTwinkle()
{
    if (twinkleFrame() < 0)
        return;
    frame_ = (frame_ + 1) % twinkles_->count();
    viewport()->update();
    twinkle_->start(twinkles_->delay(frame_));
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
        if (scaledTo_.isEmpty())
            return;
        // Shared at once when another grid draws this size; decoded first otherwise.
        if (std::shared_ptr<const TwinkleFrames> frames = Twinkles::shared().at(scaledTo_))
            twinklesDecoded(scaledTo_, frames);
    }
    if (twinkleFrame() < 0)
        return;
    const QImage& frame = (blue ? twinkles_->blue : twinkles_->red).at(frame_);
    const QSize shown = device.boundedTo(frame.size());
    painter.drawImage(QRectF(tile.cell.topLeft(), QSizeF(shown) / dpr), frame, QRectF(QPointF(0, 0), QSizeF(shown)));
}

bool GameListGridview::isTwinkling() const
{
    return twinkle_->isActive();
}

// ---------------------------------------------------------------------------------------------

GameListListView::GameListListView(QWidget* parent)
    : kit::GameGrid(parent), launcher_(new kit::GameLauncher(this, my_launch::policy(my_launch::Control::list)))
{
    setGridStyle(myStyles().lobby.platformCards);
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
