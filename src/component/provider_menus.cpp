/*
 * Draws and drives the provider pickers: each widget keeps its own copy of the data it is given,
 * works out its geometry from the shared providerMenu style, and reports taps as positions or a
 * bare signal. In the grid, painting, logo placement and hit testing all go through one tile
 * rectangle function, so they can't drift apart. The scrolling row instead builds a child widget
 * per logo and throws them away on new data, on a new selection and when its width crosses the
 * wide limit. Its pulse animation acts on whichever item is selected at that moment, and runs only
 * while such an item exists and the row is on screen.
 */
#include "component/provider_menus.h"

#include "component/origin_style.h"
#include "engine/asset_paint.h"
#include "engine/network_image.h"
#include "kit/on_screen.h"
#include "kit/shapes.h"
#include "util/theme/theme_manager.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>
#include <cmath>

namespace {

// An absent picture and an empty string count the same; the tile then shows its title instead of a
// logo.
bool hasImg(const GameCatagory& platform)
{
    return platform.img && !platform.img->isEmpty();
}

QFont boldFont(qreal pixelSize)
{
    // The size is rounded to whole pixels and kept at 1 or more, because QFont takes only a pixel
    // size above zero.
    QFont font;
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(true);
    return font;
}

// A left or right chevron on a half-transparent strip.
class ArrowButton : public kit::Tappable<QWidget> {
public:
    ArrowButton(bool pointsLeft, std::function<void()> onTap, QWidget* parent)
        : kit::Tappable<QWidget>(std::move(onTap), parent), left_(pointsLeft)
    {
        setAccessibleName(pointsLeft ? QStringLiteral("left") : QStringLiteral("right"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& pm = originStyles().providerMenu;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), pm.arrowFill);
        QPen pen(pm.arrowChevron, pm.arrowStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        // The chevron's box is twice as high as wide and centred on the strip: a size of 20 gives
        // h = 10, so a box 10 wide and 20 high.
        const QPointF c = QRectF(rect()).center();
        const qreal h = pm.arrowChevronSize / 2.0;
        p.drawPath(kit::chevron(QRectF(c.x() - h / 2, c.y() - h, h, 2 * h), left_));
    }

private:
    bool left_;
};

}  // namespace

// ---- GameMakerBar ---------------------------------------------------------------------------

GameMakerBar::GameMakerBar(QWidget* parent) : kit::Tappable<QWidget>({}, parent)
{
    unsetCursor();
    // The tap's position is looked up among the tiles, so a tap in the gap between two tiles
    // reports nothing. The selection isn't changed here; the owner does that through
    // setSelectedIndex.
    setOnTapAt([this](QPoint, QPoint at) {
        for (int i = 0; i < platforms_.size(); ++i) {
            if (tileRect(i).contains(at)) {
                emit tapped(i);
                return;
            }
        }
    });
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Replaces all tiles. The old logos are deleted before the new list is taken, and logos_ gets one
// entry per platform, a null one where there is no picture, so that the same position is valid in
// both lists.
void GameMakerBar::setPlatforms(QList<GameCatagory> platforms, int selectedIndex)
{
    qDeleteAll(logos_);
    logos_.clear();
    platforms_ = std::move(platforms);
    selected_ = selectedIndex;
    for (const GameCatagory& platform : platforms_) {
        engine::NetworkImage* logo = nullptr;
        if (hasImg(platform)) {
            // The provider's new-style logo from the site, not the "img" picture itself.
            logo = new engine::NetworkImage(QUrl(platform.newIconUrl()), BoxFit::fill, this);
            logo->setAttribute(Qt::WA_TransparentForMouseEvents);
            // A child made after its parent is already visible stays hidden until it is shown
            // explicitly.
            logo->show();
        }
        logos_.append(logo);
    }
    // The number of lines may have changed, so the layout has to ask for the height again. The
    // logos are placed here as well, because a resize event comes only if the size really changes.
    updateGeometry();
    placeLogos();
    update();
}

// Only the colours change, so a repaint is enough. An index outside the list, such as -1, leaves
// every tile in the unselected colours.
void GameMakerBar::setSelectedIndex(int selectedIndex)
{
    selected_ = selectedIndex;
    update();
}

// Integer division rounded up: with a step of 125, a width of 625 gives 749 / 125 = 5 columns and
// 626 gives 750 / 125 = 6. There is at least one column even for a zero or negative width, which
// keeps the divisions by the column count valid.
int GameMakerBar::columnsFor(int width)
{
    const auto& pm = originStyles().providerMenu;
    return qMax(1, (qMax(0, width) + pm.barStep - 1) / pm.barStep);
}

QRect GameMakerBar::tileRect(int position) const
{
    const auto& pm = originStyles().providerMenu;
    const int columns = columnsFor(width());
    const qreal tileWidth = (width() - (columns - 1) * pm.barColumnGap) / qreal(columns);
    const qreal tileHeight = tileWidth / pm.barTileAspect;
    const int line = position / columns;
    const int column = position % columns;
    return QRectF(column * (tileWidth + pm.barColumnGap), line * (tileHeight + pm.barRowGap), tileWidth, tileHeight)
        .toAlignedRect();
}

engine::NetworkImage* GameMakerBar::logo(int position) const
{
    return logos_.value(position);
}

// Must use the same tile arithmetic as tileRect, or the last line would be cut off or leave a
// blank strip. Seven platforms in 5 columns make (7 + 4) / 5 = 2 lines, so two tile heights and
// one gap, rounded up. An empty list returns early, since no lines would otherwise count as minus
// one gap.
int GameMakerBar::heightForWidth(int width) const
{
    const auto& pm = originStyles().providerMenu;
    if (platforms_.isEmpty())
        return 0;
    const int columns = columnsFor(width);
    const qreal tileHeight = (width - (columns - 1) * pm.barColumnGap) / qreal(columns) / pm.barTileAspect;
    const int lines = (int(platforms_.size()) + columns - 1) / columns;
    return qCeil(lines * tileHeight + (lines - 1) * pm.barRowGap);
}

QSize GameMakerBar::sizeHint() const
{
    const auto& pm = originStyles().providerMenu;
    // Without a width yet, three column steps are assumed; at a step of 125 that is 375, which
    // gives exactly 3 columns.
    const int w = width() > 0 ? width() : pm.barStep * 3;
    return {w, heightForWidth(w)};
}

void GameMakerBar::placeLogos()
{
    const auto& pm = originStyles().providerMenu;
    for (int i = 0; i < logos_.size(); ++i) {
        if (!logos_[i])
            continue;
        const QRect tile = tileRect(i);
        // The logo keeps at least 2 pixels free above and below in a low tile, whatever height the
        // style asks for.
        const int h = qMin(pm.barLogoHeight, tile.height() - 4);
        const int w = tile.width() - 2 * pm.barLogoInset;
        logos_[i]->setGeometry(tile.x() + (tile.width() - w) / 2, tile.y() + (tile.height() - h) / 2, w, h);
    }
}

void GameMakerBar::resizeEvent(QResizeEvent*)
{
    placeLogos();
}

void GameMakerBar::paintEvent(QPaintEvent*)
{
    const auto& pm = originStyles().providerMenu;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < platforms_.size(); ++i) {
        // Moving the edges in by half a pixel puts the one-pixel border on pixel centres, so it is
        // drawn sharp and stays inside the tile.
        const QRectF tile = QRectF(tileRect(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
        const QList<QColor> colors = i == selected_ ? pm.goldTile : pm.blueTile;
        // The colours are spread evenly from top to bottom: three of them land at 0, 0.5 and 1. A
        // single colour goes to 0, because the division would otherwise be by zero.
        for (int k = 0; k < colors.size(); ++k)
            fill.setColorAt(colors.size() == 1 ? 0 : k / qreal(colors.size() - 1), colors[k]);
        p.setPen(QPen(pm.tileBorder, 1));
        p.setBrush(fill);
        p.drawRoundedRect(tile, pm.tileRadius, pm.tileRadius);
        if (!logos_.value(i)) {
            p.setPen(pm.tileTitle);
            p.setFont(boldFont(pm.tileTitleSize));
            p.drawText(tile, Qt::AlignCenter, platforms_[i].title.value_or(QString()));
        }
    }
}

// ---- AnimatedMenuItem -----------------------------------------------------------------------

AnimatedMenuItem::AnimatedMenuItem(bool isSelected, int size, QWidget* child, QWidget* parent)
    : kit::Tappable<QWidget>({}, parent), selected_(isSelected), child_(child)
{
    const auto& pm = originStyles().providerMenu;
    unsetCursor();  // until its row gives it a tap
    setFixedSize(qMax(pm.itemMin, size), qMax(pm.itemMin, size));
    if (child_) {
        // The item takes over the child, which is then deleted with it. Mouse events pass through
        // the child, so a press on the logo reaches the item.
        child_->setParent(this);
        child_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

QString AnimatedMenuItem::backgroundAsset(bool isSelected)
{
    return isSelected ? QStringLiteral("assets/images/gm_bottom.png") : QStringLiteral("assets/images/gm_bottom_selected.png");
}

void AnimatedMenuItem::resizeEvent(QResizeEvent*)
{
    if (!child_)
        return;
    // The child keeps its own size and is only moved; whoever makes it must have sized it before.
    const QSize s = child_->size();
    child_->move((width() - s.width()) / 2, (height() - s.height()) / 2);
}

void AnimatedMenuItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    engine::assets::paintCentred(p, backgroundAsset(selected_), QRectF(rect()));
}

// ---- AnimatedGmRow --------------------------------------------------------------------------

AnimatedGmRow::AnimatedGmRow(QWidget* parent)
    : QWidget(parent),
      scroll_(new QScrollArea(this)),
      row_(new QWidget),
      left_(new ArrowButton(true, [this] { scrollLeft(); }, this)),
      right_(new ArrowButton(false, [this] { scrollRight(); }, this)),
      scrolling_(new QVariantAnimation(this)),
      pulse_(new QVariantAnimation(this))
{
    const auto& pm = originStyles().providerMenu;
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden scroll bars still hold the range and the value, and the arrows and the scroll
    // animation work through them.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(false);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    row_->setAutoFillBackground(false);
    scroll_->setWidget(row_);
    // QScrollArea::setWidget turns the widget's background filling on, so it has to be switched
    // off again after that call.
    row_->setAutoFillBackground(false);
    auto* line = new QHBoxLayout(row_);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    // The row always takes the size its items ask for. The scroll area doesn't resize it, so the
    // part that exceeds the viewport is what can be scrolled.
    line->setSizeConstraint(QLayout::SetFixedSize);
    left_->hide();
    right_->hide();

    scrolling_->setDuration(pm.arrowScrollMs);
    scrolling_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(scrolling_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { scroll_->horizontalScrollBar()->setValue(value.toInt()); });

    // The selected logo swells gently and back, without end.
    pulse_->setStartValue(1.0);
    pulse_->setKeyValueAt(0.5, pm.pulseStrength);
    pulse_->setEndValue(1.0);
    pulse_->setDuration(pm.pulseMs);
    pulse_->setLoopCount(-1);
    // The pulse runs while the row can be seen.
    onScreen_ = new kit::OnScreen(this, [this](bool onScreen) { playPulse(onScreen); });
    connect(pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const auto& pm = originStyles().providerMenu;
        // The item is looked up afresh at each step, so the pulse follows the selection and does
        // nothing when the index has no item.
        AnimatedMenuItem* item = items_.value(selected_);
        if (!item || !item->child())
            return;
        // The scale applies to the size a selected logo has at rest, so at 1.0 the logo sits
        // exactly where rebuild put it. It is centred in its box again at each step: a side of 44
        // in a box of 60 leaves 8 on each side.
        const int base = wide_ ? pm.logoWide : pm.logoNarrow;
        const int side = qRound(base * value.toReal());
        QWidget* logo = item->child()->findChild<engine::NetworkImage*>();
        if (!logo)
            return;
        const QSize box = item->child()->size();
        logo->setGeometry((box.width() - side) / 2, (box.height() - side) / 2, side, side);
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(itemSize());
}

AnimatedGmRow::~AnimatedGmRow() = default;

int AnimatedGmRow::itemSize() const
{
    const auto& pm = originStyles().providerMenu;
    return wide_ ? pm.itemWide : pm.itemNarrow;
}

// With a step of 300, an offset of 450 goes to 150 and one of 200 stops at 0.
int AnimatedGmRow::leftTarget(int offset)
{
    const auto& pm = originStyles().providerMenu;
    return qMax(0, offset - pm.arrowStep);
}

// With a step of 300 and a maximum of 400, an offset of 250 stops at 400. A negative maximum
// counts as 0.
int AnimatedGmRow::rightTarget(int offset, int maximum)
{
    const auto& pm = originStyles().providerMenu;
    return qMin(qMax(0, maximum), offset + pm.arrowStep);
}

void AnimatedGmRow::setPlatforms(QList<GameCatagory> platforms, int selectedIndex)
{
    platforms_ = std::move(platforms);
    selected_ = selectedIndex;
    rebuild();
}

// Pausing keeps the phase, so the logo goes on from the same size when the row comes back. After a
// rebuild the animation is stopped and starts from the beginning; if the row is off screen then,
// it stays stopped until the on-screen callback starts it.
void AnimatedGmRow::playPulse(bool onScreen)
{
    if (!onScreen || !items_.value(selected_)) {
        if (pulse_->state() == QAbstractAnimation::Running)
            pulse_->pause();
    } else if (pulse_->state() == QAbstractAnimation::Paused) {
        pulse_->resume();
    } else if (pulse_->state() == QAbstractAnimation::Stopped) {
        pulse_->start();
    }
}

// Makes the items anew from platforms_, selected_ and wide_, so these must be set before the call.
// Size, background and selection are fixed when an item is made, which is why a change of any of
// them comes through here.
void AnimatedGmRow::rebuild()
{
    const auto& pm = originStyles().providerMenu;
    pulse_->stop();
    auto* line = static_cast<QHBoxLayout*>(row_->layout());
    qDeleteAll(items_);
    items_.clear();
    const int logoBox = wide_ ? pm.logoBoxWide : pm.logoBoxNarrow;
    for (int i = 0; i < platforms_.size(); ++i) {
        const bool selected = i == selected_;
        auto* box = new QWidget;
        box->setFixedSize(logoBox, logoBox);
        auto* logo = new engine::NetworkImage(QUrl(platforms_[i].img.value_or(QString())), BoxFit::contain, box);
        // In the narrow layout an unselected logo has its own, separate height; the selected one
        // is square in both layouts, as the pulse expects.
        QSize side = wide_ ? QSize(pm.logoWide, pm.logoWide)
                           : (selected ? QSize(pm.logoNarrow, pm.logoNarrow) : QSize(pm.logoNarrow, pm.logoNarrowIdleHeight));
        logo->setGeometry((logoBox - side.width()) / 2, (logoBox - side.height()) / 2, side.width(), side.height());
        auto* item = new AnimatedMenuItem(selected, itemSize(), box, row_);
        item->setCursor(Qt::PointingHandCursor);
        item->setOnTap([this, i] { tap(i); });
        line->addWidget(item);
        items_.append(item);
    }
    row_->adjustSize();
    setFixedHeight(itemSize());
    placeArrows();
    playPulse(onScreen_->isOnScreen());
    built_ = true;
}

QSize AnimatedGmRow::sizeHint() const
{
    return {int(platforms_.size()) * itemSize(), itemSize()};
}

// A position outside the list or the one already selected is ignored. The selection is stored
// before the signal, so a listener that asks selectedIndex gets the new one.
void AnimatedGmRow::tap(int position)
{
    if (position < 0 || position >= platforms_.size() || position == selected_)
        return;
    selected_ = position;
    emit tapped(position);
    // The offset is kept across the rebuild, because the row is emptied and filled again and could
    // otherwise jump away from the tapped logo.
    const int offset = scroll_->horizontalScrollBar()->value();
    rebuild();
    scroll_->horizontalScrollBar()->setValue(offset);
}

// Starts from where the bar is now, even in the middle of a scroll, so the movement has no jump.
// Targets are measured from there too: with steps of 300, a second tap on the right arrow at
// offset 100 aims for 400, not 600.
void AnimatedGmRow::scrollTo(int offset)
{
    scrolling_->stop();
    scrolling_->setStartValue(scroll_->horizontalScrollBar()->value());
    scrolling_->setEndValue(offset);
    scrolling_->start();
}

void AnimatedGmRow::scrollLeft()
{
    scrollTo(leftTarget(scroll_->horizontalScrollBar()->value()));
}

void AnimatedGmRow::scrollRight()
{
    QScrollBar* bar = scroll_->horizontalScrollBar();
    scrollTo(rightTarget(bar->value(), bar->maximum()));
}

void AnimatedGmRow::placeArrows()
{
    const auto& pm = originStyles().providerMenu;
    // The number of platforms decides, not whether the logos overflow the row.
    const bool arrows = platforms_.size() >= pm.arrowsFrom;
    left_->setVisible(arrows);
    right_->setVisible(arrows);
    left_->setGeometry(pm.arrowInset, 0, pm.arrowWidth, height());
    right_->setGeometry(width() - pm.arrowInset - pm.arrowWidth, 0, pm.arrowWidth, height());
    // The arrows lie over the logos, so they have to stay above the scroll area.
    left_->raise();
    right_->raise();
}

void AnimatedGmRow::resizeEvent(QResizeEvent*)
{
    const auto& pm = originStyles().providerMenu;
    const bool wide = width() > pm.wideAbove;
    // The first resize builds the items if setPlatforms hasn't done so; later ones rebuild only
    // when the width crosses the limit, as the sizes are otherwise unchanged.
    if (wide != wide_ || !built_) {
        wide_ = wide;
        rebuild();
    }
    // No wider than the screen, and no wider than the logos.
    scroll_->setGeometry(0, 0, width(), height());
    placeArrows();
}

// ---- TopTabsItem ----------------------------------------------------------------------------

TopTabsItem::TopTabsItem(bool isSelected, TopGameCatagory catagory, QWidget* parent)
    : kit::Tappable<QWidget>([this] { emit tapped(); }, parent), selected_(isSelected), catagory_(std::move(catagory))
{
    setAccessibleName(catagory_.code);
}

void TopTabsItem::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

QString TopTabsItem::iconAsset(const QString& code, bool isSelected)
{
    return QStringLiteral("assets/toptabs/icon_") + code + (isSelected ? QStringLiteral("_selected.png") : QStringLiteral(".png"));
}

// A theme without this colour gives transparent, so nothing is drawn behind the icon.
QColor TopTabsItem::bottomColor(bool isSelected)
{
    if (isSelected)
        return Qt::transparent;
    return ThemeManager::instance().toptabsItemBgColor().value_or(QColor(Qt::transparent));
}

QSize TopTabsItem::sizeHint() const
{
    const auto& pm = originStyles().providerMenu;
    return {pm.tabMinWidth, pm.tabHeight};
}

void TopTabsItem::paintEvent(QPaintEvent*)
{
    const auto& pm = originStyles().providerMenu;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    const qreal r = pm.badgeSize / 2.0;
    p.setPen(Qt::NoPen);
    // When selected, the icon's own fill below is transparent, so this circle shows through behind
    // the picture.
    p.setBrush(selected_ ? pm.badgeSelected : bottomColor(false));
    p.drawEllipse(centre, r, r);
    if (!catagory_.code.isEmpty()) {
        const QRectF box(centre.x() - pm.iconBox / 2.0, centre.y() - pm.iconBox / 2.0, pm.iconBox, pm.iconBox);
        QPainterPath clip;
        clip.addRoundedRect(box, pm.iconRadius, pm.iconRadius);
        // The rounded clip holds for the icon only; without the restore the label below would be
        // cut off by it.
        p.save();
        p.setClipPath(clip);
        p.fillRect(box, bottomColor(selected_));
        const QRectF inner = box.adjusted(pm.iconInset, pm.iconInset, -pm.iconInset, -pm.iconInset);
        engine::assets::paintCentred(p, iconAsset(catagory_.code, selected_), inner);
        p.restore();
    }
    if (selected_) {
        const QRectF label((width() - pm.labelSize.width()) / 2.0, height() - pm.labelBottom - pm.labelSize.height(),
                           pm.labelSize.width(), pm.labelSize.height());
        p.setBrush(catagory_.color);
        p.drawRoundedRect(label, pm.labelRadius, pm.labelRadius);
        // The title scaled down to fit the label.
        QFont font = boldFont(pm.labelTextSize);
        const qreal natural = QFontMetricsF(font).horizontalAdvance(catagory_.title);
        // With a label 62 wide, 60 are usable; a title 80 wide at size 12 gets 12 * 60 / 80 = 9.
        // The result is cut down to a whole number rather than rounded, so it doesn't come out
        // larger than the fit.
        if (natural > label.width() - 2 && natural > 0)
            font.setPixelSize(qMax(1, int(pm.labelTextSize * (label.width() - 2) / natural)));
        p.setFont(font);
        p.setPen(pm.labelText);
        p.drawText(label, Qt::AlignCenter, catagory_.title);
    }
}
