#pragma once
// Measures and colours of the default layout's promotion pieces: the promotion list page, the
// promotion's detail dialog, the player's records dialog and card, and the daily bonus panel.

#include "component/origin_palette.h"

#include <QMargins>
#include <QRgb>
#include <QSize>

namespace promo_style {

namespace op = origin_palette;

// ---- The promotion list page ------------------------------------------------------------------
namespace list {
inline constexpr int topGap = 10;
inline constexpr int recordsRow = 40;
inline constexpr int recordsRight = 20;
inline constexpr QSize recordsButton{76, 28};
inline constexpr qreal recordsTextSize = 14;
inline constexpr int cellMaxWidth = 300;
inline constexpr qreal cellAspect = 1.0;  // square cells
inline constexpr int cellSpacing = 8;
inline constexpr int gridPadding = 10;
inline constexpr QRgb buttonBox = op::promoButtonBox;
}  // namespace list

// ---- The dark promotion dialogs (detail, records) ---------------------------------------------
namespace dialog {
inline constexpr QRgb fill = op::promoDialog;
inline constexpr qreal radius = 20;
inline constexpr int maxWidth = 500;
inline constexpr qreal widthShare = 0.9;  // of the screen, when narrower
inline constexpr int padding = 15;
inline constexpr QRgb text = op::white;
inline constexpr qreal titleSize = 18;
inline constexpr qreal textSize = 14;
inline constexpr int gap = 10;
inline constexpr QSize button{100, 40};
inline constexpr qreal buttonTextSize = 14;
}  // namespace dialog

namespace detail {
inline constexpr int minContentHeight = 500;
inline constexpr int barHeight = 60;
inline constexpr int endSpace = 100;  // under the content, so the bar covers none of it
inline constexpr QRgb border = op::chipYellow;
inline constexpr qreal contentRadius = 13;
inline constexpr qreal pictureRadius = 10;
inline constexpr qreal barRadius = 20;  // the bar's lower corners
}  // namespace detail

namespace records {
inline constexpr int endSpace = 40;
inline constexpr int backBottom = 20;
inline constexpr qreal minHeightShare = 2.0 / 3.0;  // of the window
inline constexpr int failedHeight = 200;  // the failed load's text and retry
}  // namespace records

// ---- One promotion record ---------------------------------------------------------------------
namespace record {
inline constexpr QRgb frame = op::chipYellow;
inline constexpr qreal radius = 8;
inline constexpr QMargins padding{15, 15, 15, 15};
inline constexpr int rowGap = 8;
inline constexpr int chipGap = 10;
inline constexpr qreal textSize = 14;
inline constexpr QRgb text = op::white;
inline constexpr QRgb divider = op::promoGreyRule;
inline constexpr int dividerHeight = 2;
inline constexpr qreal bonusTitleSize = 20;
inline constexpr qreal bonusSize = 24;
inline constexpr QRgb bonus = op::red;
inline constexpr int currencyGap = 5;
inline constexpr QRgb currency = op::lightGrey;
inline constexpr qreal statusSize = 28;
inline constexpr QRgb statusFrame = op::lightGrey;
inline constexpr QMargins statusPadding{5, 15, 5, 15};
}  // namespace record

// ---- The daily log-in bonus panel -----------------------------------------------------------
namespace award {
inline constexpr int maxWidth = 500;
inline constexpr QMargins padding{15, 15, 15, 15};
inline constexpr QRgb top = op::awardPurpleTop;
inline constexpr QRgb bottom = op::awardPurpleBottom;
inline constexpr qreal radius = 10;
inline constexpr QRgb text = op::white;
inline constexpr qreal titleSize = 18;
inline constexpr qreal textSize = 14;
inline constexpr int gap = 10;
inline constexpr int coinSize = 20;
inline constexpr int coinGap = 5;
inline constexpr int sectionGap = 20;
inline constexpr int tileSpacing = 10;
inline constexpr QRgb contentTitle = op::contentGold;
inline constexpr qreal contentTitleSize = 18;
inline constexpr const char* coinPath = "assets/activity/coin.png";
}  // namespace award

}  // namespace promo_style
