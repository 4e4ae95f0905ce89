/*
 * Gives the shared choice tile the report centre's colours and measures, and works out how wide a
 * tile may be. The look is built on first use and shared by the tiles, so later style changes do
 * not reach it.
 */
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"

#include "malaysia_app/style/my_style.h"

namespace {

const kit::ChoiceTile::Look& look()
{
    const auto& fs = myStyles().reportForm;
    static const kit::ChoiceTile::Look look{
        .fill = fs.tileFill,
        .text = fs.tileText,
        .titleSize = fs.tileTitleSize,
        .radius = fs.tileRadius,
        .frameWidth = fs.chosenFrameWidth,
        .frame = kit::verticalGradient(fs.chosenTileFrame),
        .pictureGap = fs.tilePictureGap,
        .badgeSize = fs.badgeSize,
        .badgeTick = fs.badgeTick,
        .badge = fs.badge,
        .tick = fs.tick,
    };
    return look;
}

}  // namespace

ReportDepositTile::ReportDepositTile(const QString& title, std::optional<QUrl> picture, QSize size, int pictureWidth,
                                     std::function<void()> onTap, QWidget* parent)
    : kit::ChoiceTile(look(), title, std::move(picture), size, pictureWidth, std::move(onTap), parent)
{
}

int ReportDepositTile::edgeFor(int screenWidth)
{
    const auto& fs = myStyles().reportForm;
    // Integer division rounds down: a width of 400 gives 133, or tileMaxEdge if that is smaller.
    return qMin(fs.tileMaxEdge, screenWidth / 3);
}
