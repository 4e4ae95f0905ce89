/*
 * Splits a strip into cells by their shares and shows an asset, a network logo or a title in each.
 * cellRect is the one source of geometry: tap handling, logo placement and painting all use it, so
 * they agree. setCells rebuilds logos_ and titles_ with one entry per cell, and the same index
 * serves all three lists. Assets and titles are painted, while logos are child widgets that must
 * be placed again after a resize.
 */
#include "component/platform_strip.h"

#include "component/origin_style.h"
#include "engine/asset_paint.h"
#include "engine/network_image.h"

#include <QPainter>

namespace {

QString titleOf(const GameCatagory& platform)
{
    return platform.title.value_or(QString());
}

}  // namespace

PlatformStrip::PlatformStrip(Qt::Orientation orientation, QWidget* parent)
    : kit::Tappable<QWidget>({}, parent), orientation_(orientation), ground_(originStyles().gameGrid.look.band)
{
    setOnTapAt([this](QPoint, QPoint at) {
        for (int i = 0; i < cells_.size(); ++i) {
            if (cellRect(i).contains(at)) {
                // Sends the cell's platform position, not its index in the strip. Returning right
                // away keeps the loop from running on if a receiver calls setCells.
                emit tapped(cells_[i].platform);
                return;
            }
        }
    });
}

void PlatformStrip::setCells(const QList<GameCatagory>& platforms, QList<Cell> cells, int selected)
{
    qDeleteAll(logos_);
    logos_.clear();
    titles_.clear();
    platforms_ = platforms;
    cells_ = std::move(cells);
    selected_ = selected;
    for (const Cell& cell : cells_) {
        engine::NetworkImage* logo = nullptr;
        QString title;
        // A position outside the list, such as -1, gets neither logo nor title, but still adds its
        // entries below so the indexes stay aligned.
        if (cell.platform >= 0 && cell.platform < platforms_.size()) {
            const GameCatagory& platform = platforms_[cell.platform];
            if (platform.img && !platform.img->isEmpty()) {
                logo = new engine::NetworkImage(QUrl(*platform.img), BoxFit::contain, this);
                // Lets taps on the picture reach the strip, which handles them.
                logo->setAttribute(Qt::WA_TransparentForMouseEvents);
                // Qt keeps a child hidden if it is created after its parent is shown, so it is
                // shown explicitly.
                logo->show();
            } else {
                title = titleOf(platform);
            }
        }
        logos_.append(logo);
        titles_.append(title);
    }
    placeLogos();
    update();
}

void PlatformStrip::setGround(QColor ground)
{
    ground_ = ground;
    update();
}

// Takes a platform position as stored in Cell::platform, not a cell index; -1 marks the
// all-platforms tab.
void PlatformStrip::setSelected(int selected)
{
    selected_ = selected;
    update();
}

QRect PlatformStrip::cellRect(int cell) const
{
    int total = 0;
    for (const Cell& c : cells_)
        total += c.shares;
    if (cell < 0 || cell >= cells_.size() || total == 0)
        return {};
    const int length = orientation_ == Qt::Horizontal ? width() : height();
    int before = 0;
    for (int i = 0; i < cell; ++i)
        before += cells_[i].shares;
    // Both edges come from running sums, so rounding leaves no gaps: three cells of one share over
    // 100 pixels span 0-33, 33-66 and 66-100.
    const int start = length * before / total;
    const int end = length * (before + cells_[cell].shares) / total;
    return orientation_ == Qt::Horizontal ? QRect(start, 0, end - start, height()) : QRect(0, start, width(), end - start);
}

void PlatformStrip::placeLogos()
{
    const auto& gg = originStyles().gameGrid;
    for (int i = 0; i < logos_.size(); ++i) {
        if (!logos_[i])
            continue;
        const QRect cell = cellRect(i);
        // QRect::center() rounds down, hence the + 1: in a cell 100 wide starting at 0 the centre
        // is 49, and a logo of 40 starts at 30, leaving 30 on each side.
        logos_[i]->setGeometry(cell.center().x() - gg.stripLogo / 2 + 1, cell.center().y() - gg.stripLogo / 2 + 1,
                               gg.stripLogo, gg.stripLogo);
    }
}

void PlatformStrip::resizeEvent(QResizeEvent*)
{
    placeLogos();
}

void PlatformStrip::paintEvent(QPaintEvent*)
{
    const auto& gg = originStyles().gameGrid;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), ground_);
    QFont font;
    font.setPixelSize(gg.stripTitleSize);
    p.setFont(font);
    for (int i = 0; i < cells_.size(); ++i) {
        const QRect cell = cellRect(i);
        if (cells_[i].platform == selected_)
            p.fillRect(cell, gg.stripSelected);
        if (!cells_[i].asset.isEmpty()) {
            const QPointF c = QRectF(cell).center();
            engine::assets::paintCentred(p, cells_[i].asset,
                                         QRectF(c.x() - gg.stripLogo / 2.0, c.y() - gg.stripLogo / 2.0, gg.stripLogo, gg.stripLogo));
        } else if (!logos_.value(i)) {
            // Reached only without a logo widget, so a cell whose logo is still loading shows no
            // title.
            p.setPen(gg.stripTitle);
            p.drawText(cell, Qt::AlignCenter, p.fontMetrics().elidedText(titles_.value(i), Qt::ElideRight, cell.width()));
        }
    }
}
