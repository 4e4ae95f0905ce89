/*
 * Shows a scrolling collection of games as a grid of tiles or a list of rows, with pictures that
 * arrive while it is on screen. The grid owns a model, a picture store and a delegate; while
 * painting, the delegate asks the store for each picture and fills its place with a colour until
 * it is ready. When the store reports a change, the grid repaints or measures again the visible
 * rows with that address, and as rows scroll it tells the store which addresses are still wanted.
 * A new style or display reaches the delegate first, and the list's geometry is then set from it.
 */
#include "flows/game_grid.h"

#include "engine/assets.h"
#include "engine/network_image.h"
#include "kit/paint.h"
#include "services/settings.h"

#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace kit {

// ---- model ---------------------------------------------------------------------------------

GameListModel::GameListModel(QObject* parent) : QAbstractListModel(parent) {}

void GameListModel::setGames(QList<Game> games)
{
    // A full reset, so the view gives up its old indexes instead of matching old rows to new ones.
    beginResetModel();
    games_ = std::move(games);
    endResetModel();
}

int GameListModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows; a valid parent is a game, which has no children.
    return parent.isValid() ? 0 : int(games_.size());
}

QVariant GameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= games_.size())
        return {};
    const Game& g = games_.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return g.title.value_or(QString());
    case ImageUrlRole: return g.imgUrl();
    default: return {};
    }
}

// ---- delegate ------------------------------------------------------------------------------

namespace {

QFont fontOf(int pixelSize, int weight)
{
    QFont f;
    // Qt does not accept a pixel size of zero or less, so a style without one still gets 1.
    f.setPixelSize(std::max(1, pixelSize));
    f.setWeight(QFont::Weight(weight));
    return f;
}

// `size` shrunk (never grown) to fit `room`, keeping its shape.
QSize shrunkInto(const QSize& size, const QSize& room)
{
    if (size.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return {};
    // The 1.0 is what prevents growing. A 200x100 size in a 100x80 room takes the least of 1, 0.5
    // and 0.8 and becomes 100x50.
    const qreal scale = std::min({1.0, qreal(room.width()) / size.width(), qreal(room.height()) / size.height()});
    return QSize(int(size.width() * scale), int(size.height() * scale));
}

// On whole pixels, so a picture is copied rather than resampled.
QRectF centredIn(const QRect& box, const QSizeF& size)
{
    // Floored, so a 60-wide picture in a 101-wide box starts 20 in and not 20.5.
    return QRectF(QPointF(box.left() + std::floor((box.width() - size.width()) / 2),
                          box.top() + std::floor((box.height() - size.height()) / 2)),
                  size);
}

// The kit's rounded sheet with smooth corners; the painter's own hints are left as they were.
void fillSmoothRounded(QPainter& painter, const QRectF& box, qreal radius, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    kit::fillRounded(painter, box, radius, color);
    painter.restore();
}

// Titles and boxes kept for the next frames: those of a few screens of tiles.
constexpr int kKeptTitles = 512;
constexpr int kKeptBoxes = 32;

bool wholePixels(qreal value)
{
    // The tolerance takes up the rounding that a scaled rectangle carries, so 100.0000001 still
    // counts as 100.
    return std::abs(value - std::round(value)) < 1e-6;
}

}  // namespace

GameTileDelegate::GameTileDelegate(TileImages* images, QObject* parent)
    : QAbstractItemDelegate(parent), images_(images)
{
    // Titles are inserted at the cache's default cost of 1, so this limit is a number of titles.
    titles_.setMaxCost(kKeptTitles);
    // Called for the default style too, because this is what makes the two fonts.
    setGridStyle(style_);
}

void GameTileDelegate::setGridStyle(const GameGridStyle& style)
{
    style_ = style;
    // The keys already hold the font, colour and radius, so this only frees entries the new style
    // may never ask for. The failed pictures stay, since their key depends on nothing in the style
    // but the asset and the size.
    titles_.clear();
    boxes_.clear();
    tileFont_ = fontOf(style_.tile.titlePixelSize, style_.tile.titleWeight);
    rowFont_ = fontOf(style_.row.titlePixelSize, style_.row.titleWeight);
}

// In a 100x140 cell with an inset of 5, a title gap of 4 and a font 16 high, the title takes 20
// and leaves a room of 90x110. A 90x100 picture then stands at left 5 and, when not aligned to the
// top, at top (140 - 100 - 20) / 2 = 10, with 10 free under the title as well.
QRect GameTileDelegate::tilePictureRect(const QRect& cell) const
{
    const GameTileStyle& t = style_.tile;
    const int titleRoom = t.showTitle ? t.titleGap + QFontMetrics(tileFont_).height() : 0;
    const QSize room(cell.width() - 2 * t.imageInset, cell.height() - 2 * t.imageInset - titleRoom);
    const QSize side = shrunkInto(t.imageSize, room);
    // The picture and its title are one block, centred across the cell.
    const int top = t.verticalAlignment & Qt::AlignTop
                        ? cell.top() + t.imageInset
                        : cell.top() + (cell.height() - side.height() - titleRoom) / 2;
    return QRect(cell.left() + (cell.width() - side.width()) / 2, top, side.width(), side.height());
}

QRect GameTileDelegate::rowCardRect(const QRect& cell) const
{
    return cell.marginsRemoved(style_.row.inset);
}

QRect GameTileDelegate::rowPictureRect(const QRect& cell) const
{
    const GameRowStyle& r = style_.row;
    const QRect card = rowCardRect(cell);
    if (r.shape == GameRowStyle::Shape::picture)
        return card;
    // Only the gap before the picture is taken off the width here; the title gets whatever the
    // picture leaves.
    const QSize side = shrunkInto(r.imageSize, QSize(card.width() - r.imageGap, card.height()));
    return QRect(card.left() + r.imageGap, card.top() + (card.height() - side.height()) / 2, side.width(), side.height());
}

QSize GameTileDelegate::pictureCardBox(int cardWidth) const
{
    // Cards of one height show their picture in the card; cards as high as their picture
    // decode it at the card's width and the highest a card may be, whatever height it has now.
    return style_.row.height > 0 ? QSize() : QSize(std::max(0, cardWidth), style_.row.maxHeight);
}

QPixmap GameTileDelegate::failedPixmap(const QString& asset, const QSize& size, qreal dpr) const
{
    const QString key = QStringLiteral("%1|%2x%3@%4").arg(asset).arg(size.width()).arg(size.height()).arg(dpr);
    auto it = failedPixmaps_.constFind(key);
    if (it != failedPixmaps_.cend())
        return *it;
    QPixmap p = engine::assets::pixmap(asset, size, dpr);
    // A null pixmap is kept too, so an asset that cannot be loaded is tried once for each size and
    // ratio and not at every repaint.
    failedPixmaps_.insert(key, p);
    return p;
}

void GameTileDelegate::drawTitle(QPainter& painter, const QFont& font, const QRect& box, Qt::Alignment alignment,
                                 const QString& title) const
{
    const Qt::LayoutDirection direction = painter.layoutDirection();
    const QFontMetrics metrics(font);
    // Right to left, drawText turns the alignment round: drawn by it, as it is.
    if (direction == Qt::RightToLeft || box.width() <= 0) {
        painter.drawText(box, alignment | Qt::AlignTop, metrics.elidedText(title, Qt::ElideRight, box.width()));
        return;
    }
    // The key holds what shapes the laid-out line. The title is filled in last, so that a "%1"
    // inside a game's name is not taken for a place marker.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font.key())
                            .arg(int(direction))
                            .arg(int(alignment))
                            .arg(box.width())
                            .arg(title);
    QTextLayout* layout = titles_.object(key);
    if (!layout) {
        auto* made = new QTextLayout(metrics.elidedText(title, Qt::ElideRight, box.width()), font, painter.device());
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(direction);
        made->setTextOption(option);
        made->setCacheEnabled(true);
        made->beginLayout();
        QTextLine line = made->createLine();
        if (line.isValid())
            line.setLineWidth(box.width());
        made->endLayout();
        titles_.insert(key, made);
        // QCache owns the layout from here on and may delete one it cannot hold, so it is looked
        // up again rather than used through `made`.
        layout = titles_.object(key);
        if (!layout)
            return;
    }
    // As drawText does, a text larger than its box is cut to it: a line with a fallback font (a
    // Chinese title) is higher than the font's own.
    const bool larger = layout->boundingRect().height() > box.height() ||
                        (layout->lineCount() > 0 && layout->lineAt(0).naturalTextWidth() > box.width());
    if (larger) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    // The colour comes from the painter's current pen, which the callers set first; that is why
    // the key has no colour.
    layout->draw(&painter, box.topLeft());
    if (larger)
        painter.restore();
}

void GameTileDelegate::fillBox(QPainter& painter, const QRect& box, qreal radius, const QColor& color) const
{
    if (!color.isValid() || color.alpha() == 0 || box.isEmpty())
        return;
    if (radius <= 0) {
        painter.fillRect(box, color);
        return;
    }
    // Copied only where the copy gives the very pixels a fill would: on whole device pixels,
    // neither turned nor mirrored.
    const QTransform device = painter.deviceTransform();
    const QRectF onDevice = device.mapRect(QRectF(box));
    // At a scale of 1.5, a box 100 wide at x 4 lands on 6 with a width of 150 and can be copied,
    // while one 101 wide comes to 151.5 and is filled directly.
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0 ||
        !wholePixels(onDevice.x()) || !wholePixels(onDevice.y()) || !wholePixels(onDevice.width()) ||
        !wholePixels(onDevice.height())) {
        fillSmoothRounded(painter, box, radius, color);
        return;
    }
    const QSize size = onDevice.size().toSize();
    const QString key = QStringLiteral("%1x%2|%3|%4x%5|%6")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(radius)
                            .arg(device.m11())
                            .arg(device.m22())
                            .arg(color.rgba());
    auto it = boxes_.constFind(key);
    if (it == boxes_.cend()) {
        // A full store is emptied whole; the boxes still in use are made again as they are next
        // drawn.
        if (boxes_.size() >= kKeptBoxes)
            boxes_.clear();
        QImage made(size, QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::transparent);
        QPainter p(&made);
        // With the device's scale on the image's painter, box and radius stay in logical units
        // while the image has one pixel for each device pixel.
        p.scale(device.m11(), device.m22());
        fillSmoothRounded(p, QRectF(QPointF(0, 0), QSizeF(box.size())), radius, color);
        p.end();
        it = boxes_.insert(key, made);
    }
    painter.drawImage(QRectF(box), *it);
}

// Returns false only when the picture has failed and no substitute could be drawn, which tells
// paintRow() to show the name card. A picture still loading, or an empty box, answers true, so the
// name does not flash up before the picture.
bool GameTileDelegate::paintPicture(QPainter& painter, const QRect& box, const QString& url, BoxFit fit,
                                    qreal radius, const QColor& loading, const QString& failedAsset, qreal dpr,
                                    QSize decodeBox) const
{
    if (box.isEmpty())
        return true;
    // The store is asked in device pixels: a 120x80 box at a ratio of 2 becomes 240x160, and the
    // radius doubles with it. A given decodeBox replaces the drawn box here, but the picture is
    // still centred in the drawn one.
    const QSize devBox = (QSizeF(decodeBox.isEmpty() ? box.size() : decodeBox) * dpr).toSize();
    const TileImages::Answer answer = images_->get({url, devBox, fit, radius * dpr});
    switch (answer.status) {
    case TileImages::Status::ready: {
        // Decoded at this size: drawing copies pixels. A picture of another shape sits centred.
        painter.drawImage(centredIn(box, QSizeF(answer.image.size()) / dpr), answer.image);
        return true;
    }
    case TileImages::Status::loading:
        fillBox(painter, box, radius, loading);
        return true;
    case TileImages::Status::failed:
        break;
    }
    if (failedAsset.isEmpty())
        return false;
    const QPixmap lost = failedPixmap(failedAsset, box.size(), dpr);
    if (lost.isNull())
        return false;
    painter.drawPixmap(centredIn(box, QSizeF(lost.size()) / lost.devicePixelRatio()), lost, QRectF(lost.rect()));
    return true;
}

void GameTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The game is read straight from the model and not through data(), so an index of another
    // model, a proxy's for instance, draws nothing.
    const auto* model = qobject_cast<const GameListModel*>(index.model());
    if (!model)
        return;
    const Game& game = model->game(index.row());
    QRect picture;
    painter->save();
    if (display_ == GameDisplay::grid)
        paintTile(*painter, option, game, picture);
    else
        paintRow(*painter, option, game, picture);
    painter->restore();
    // Runs after the item, so it lies on top, and within its own save and restore, so its pen or
    // clip does not reach the next tile. `picture` was set by the paint call above.
    if (decoration_) {
        const auto* view = qobject_cast<const ListView*>(option.widget);
        const int columns = view ? view->columnCount() : 1;
        const int position = index.row();
        painter->save();
        // Row and column follow from the position: game 7 in 3 columns is at row 2, column 1, all
        // counted from 0.
        decoration_(*painter, TileInfo{game, position, position / columns, position % columns, columns,
                                       option.rect, picture, display_});
        painter->restore();
    }
}

void GameTileDelegate::paintTile(QPainter& painter, const QStyleOptionViewItem& option, const Game& game,
                                 QRect& picture) const
{
    const GameTileStyle& t = style_.tile;
    const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    picture = tilePictureRect(option.rect);
    const QString url = game.imgUrl();
    if (url.isEmpty() && t.noAddressFill.isValid()) {
        fillBox(painter, picture, t.imageRadius, t.noAddressFill);
        return;  // and no title
    }
    paintPicture(painter, picture, url, t.imageFit, t.imageRadius, t.loadingColor, t.failedAsset, dpr);
    if (!t.showTitle)
        return;
    const QFontMetrics fm(tileFont_);
    // QRect::bottom() is the last line inside the picture, hence the 1: top 10, height 100 and a
    // gap of 4 put the title at 114.
    const QRect title(option.rect.left(), picture.bottom() + 1 + t.titleGap, option.rect.width(), fm.height());
    painter.setFont(tileFont_);
    painter.setPen(t.titleColor);
    drawTitle(painter, tileFont_, title, Qt::AlignHCenter, game.title.value_or(QString()));
}

void GameTileDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option, const Game& game,
                                QRect& picture) const
{
    const GameRowStyle& r = style_.row;
    const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    const QRect card = rowCardRect(option.rect);
    const QString url = game.imgUrl();
    const QString title = game.title.value_or(QString());
    picture = rowPictureRect(option.rect);
    painter.setFont(rowFont_);
    painter.setPen(r.titleColor);
    const QFontMetrics fm(rowFont_);

    if (r.shape == GameRowStyle::Shape::picture) {
        // The card is the row's width whatever its picture's shape: a picture narrower than the
        // card (a square one held to the highest card) stands in its middle on the card's colour,
        // where alone it made a card narrower than the others.
        if (!url.isEmpty())
            fillBox(painter, card, r.cardRadius, r.cardColor);
        // A picture that cannot be had (or no address at all) leaves the name card: the title.
        const bool shown = !url.isEmpty()
                           && paintPicture(painter, card, url, BoxFit::contain, r.cardRadius, r.loadingColor,
                                           r.failedAsset, dpr, pictureCardBox(card.width()));
        if (!shown) {
            fillBox(painter, card, r.cardRadius, r.cardColor);
            painter.drawText(card, Qt::AlignCenter, fm.elidedText(title, Qt::ElideRight, card.width()));
        }
        return;
    }
    fillBox(painter, card, r.cardRadius, r.cardColor);
    if (!url.isEmpty())
        paintPicture(painter, picture, url, r.imageFit, r.imageRadius, r.loadingColor, r.failedAsset, dpr);
    const int left = picture.right() + 1 + r.titleGap;
    // A picture that fills the card leaves no room for the title; the width then stops at 0
    // instead of going negative.
    const QRect text(left, card.top() + r.titleTop, std::max(0, card.right() - left), fm.height());
    drawTitle(painter, rowFont_, text, Qt::AlignLeft, title);
}

QSize GameTileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GameRowStyle& r = style_.row;
    // Tiles and rows of a set height need no picture to be measured.
    if (display_ == GameDisplay::grid || r.height > 0)
        return QSize(option.rect.width(), display_ == GameDisplay::grid ? style_.tile.imageSize.height() : r.height);
    // A picture card as high as its picture at the card's width, within the limits. Only a
    // picture already on hand counts: measuring must not load the rows off screen.
    const auto* model = qobject_cast<const GameListModel*>(index.model());
    const int insets = r.inset.top() + r.inset.bottom();
    // The height until the picture is ready; pictureChanged() has the row measured again once it
    // arrives.
    int height = r.minHeight;
    if (model) {
        const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        const QSize box = pictureCardBox(option.rect.width() - r.inset.left() - r.inset.right());
        // The request must match the one paintRow() makes in box, fit and radius, or the picture
        // loaded there is not the one looked up here. The box does not depend on the row's present
        // height, so growing the row does not ask for another picture.
        const TileImages::Answer answer = images_->peek(
            {model->game(index.row()).imgUrl(), (QSizeF(box) * dpr).toSize(), BoxFit::contain, r.cardRadius * dpr});
        // With limits of 80 and 200, a picture 301 pixels high at a ratio of 2 gives 150.5,
        // rounded up to 151. The limits hold for the card alone; the insets are added afterwards.
        if (answer.status == TileImages::Status::ready)
            height = std::clamp(int(std::ceil(answer.image.height() / dpr)), r.minHeight, r.maxHeight);
    }
    return QSize(option.rect.width(), height + insets);
}

// ---- grid ----------------------------------------------------------------------------------

GameGrid::GameGrid(QWidget* parent)
    : ListView(parent),
      model_(new GameListModel(this)),
      images_(new TileImages(this)),
      delegate_(new GameTileDelegate(images_, this))
{
    setItemDelegate(delegate_);
    setModel(model_);
    connect(this, &ListView::tapped, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.row() < model_->games().size())
            emit gameTapped(model_->game(index.row()));
    });
    connect(this, &ListView::visibleRowsChanged, this, &GameGrid::keepLoadsOnScreen);
    connect(images_, &TileImages::changed, this, &GameGrid::pictureChanged);
    // Comes last because it hands the style to the delegate and sets the list's geometry from it.
    setGridStyle(style_);
}

GameGrid::~GameGrid() = default;

void GameGrid::setGames(QList<Game> games)
{
    model_->setGames(std::move(games));
}

void GameGrid::setGridStyle(const GameGridStyle& style)
{
    style_ = style;
    delegate_->setGridStyle(style_);
    setListStyle(style_.view);
    // Needed even when the display stays the same, since the columns and row heights come from the
    // new style.
    applyDisplay();
}

void GameGrid::setDecoration(TileDecoration decoration)
{
    delegate_->setDecoration(std::move(decoration));
    viewport()->update();
}

void GameGrid::setDisplay(GameDisplay display)
{
    if (display == delegate_->display())
        return;
    // Set before applyDisplay(), which reads the display back from the delegate.
    delegate_->setDisplay(display);
    applyDisplay();
}

void GameGrid::applyDisplay()
{
    if (delegate_->display() == GameDisplay::grid) {
        setGridGeometry(style_.grid);
    } else {
        GridGeometry rows;
        rows.rowHeight = style_.row.height;  // 0: picture cards as high as their pictures
        setGridGeometry(rows);
    }
}

void GameGrid::followDisplaySetting()
{
    Settings& settings = Settings::instance();
    setDisplay(settings.isGameDisplayGrid() ? GameDisplay::grid : GameDisplay::list);
    // A later call still takes over the present setting, but connects nothing more, so one change
    // of the setting is handled once.
    if (followsSetting_)
        return;
    followsSetting_ = true;
    connect(&settings, &Settings::gameDisplayGridChanged, this, [this](bool grid) {
        setDisplay(grid ? GameDisplay::grid : GameDisplay::list);
    });
}

// Games sharing an address count once in the set. When no row is visible the loop does not run and
// the store gets an empty set; the check against the model's size keeps out rows the current games
// no longer have.
void GameGrid::keepLoadsOnScreen(int first, int last)
{
    QSet<QString> urls;
    for (int row = std::max(0, first); row >= 0 && row <= last && row < model_->games().size(); ++row)
        urls.insert(model_->game(row).imgUrl());
    images_->keepOnly(urls);
}

void GameGrid::pictureChanged(const QString& url)
{
    const QPair<int, int> rows = visibleRows();
    // Only picture cards without a set height change their size with the picture.
    const bool sized = delegate_->display() == GameDisplay::list && style_.row.height <= 0;
    // The search goes on after a match, since several games can share one address. A negative
    // first row means nothing is visible, and the loop is skipped.
    for (int row = std::max(0, rows.first); rows.first >= 0 && row <= rows.second; ++row) {
        if (model_->game(row).imgUrl() != url)
            continue;
        const QModelIndex index = model_->index(row);
        // A new height moves the rows below as well, so the view is asked to measure again;
        // elsewhere repainting the one cell is enough.
        if (sized)
            emit delegate_->sizeHintChanged(index);
        else
            viewport()->update(visualRect(index));
    }
}

}  // namespace kit
