#pragma once
// Measures of the Malaysia layout's dialog kit and small controls, with their colours named
// from the layout's palette, and the StyleSet the layout gives the shared screens. Widgets read
// these names instead of holding literals, so the look of the layout can be checked and changed
// in one place.

#include "kit/style.h"
#include "malaysia_app/style/my_palette.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QMarginsF>
#include <QRgb>
#include <QSize>

namespace my_style {

// The styles of the layout: what its LayoutKit hands the shared screens, and the base of the
// layout's own variants.
const kit::StyleSet& styleSet();

// ---- Colours shared by the dialog frames ---------------------------------
inline constexpr QRgb barrier = my_palette::barrier;
inline constexpr QRgb panelFill = my_palette::panel;
inline constexpr QRgb panelShadow = my_palette::panelGlow;
inline constexpr QRgb closeButtonFill = my_palette::closeFill;
inline constexpr QRgb closeButtonRing = my_palette::lavender;

// Border of every frame, top to bottom.
inline QList<QColor> panelBorder() { return my_palette::panelEdge(); }

inline constexpr qreal panelShadowOffset = 2;
inline constexpr qreal panelShadowBlur = 10;
inline constexpr qreal closeButtonDiameter = 25;
inline constexpr qreal closeButtonRingWidth = 2;

// ---- Message box ---------------------------------------------------------
namespace bunny {
inline constexpr qreal inset = 30;            // around the whole dialog area
inline constexpr qreal maxPanelWidth = 500;
inline constexpr qreal minPanelHeight = 170;
inline constexpr qreal panelVerticalMargin = 80;
inline constexpr qreal cornerRadius = 10;
inline constexpr qreal borderWidth = 3;
inline constexpr qreal pictureGap = 155;      // room left of the text for the picture
inline constexpr qreal textRightPadding = 15; // between the text and the panel's right edge
inline constexpr qreal textVerticalPadding = 10;
inline constexpr qreal minTextBlockHeight = 130;
inline constexpr qreal gap = 10;
inline constexpr qreal titleSize = 18;
inline constexpr qreal messageSizeWithTitle = 16;
inline constexpr qreal messageSizeAlone = 14;
inline constexpr qreal okWidth = 70;
inline constexpr qreal okHeight = 30;
inline constexpr qreal okTextSize = 14;
inline constexpr qreal pictureWidth = 155;
inline constexpr qreal pictureBottomOffset = 83;  // picture's bottom above the dialog area's bottom
inline constexpr const char* picturePath = ":/assets/brul/dialog/bunny_girl.png";
}  // namespace bunny

// ---- Loading box ---------------------------------------------------------
namespace loading {
inline constexpr qreal inset = 5;
inline constexpr qreal boxSize = 80;
inline constexpr qreal cornerRadius = 5;
inline constexpr qreal spinnerRadius = 20;
inline constexpr int spinnerPeriodMs = 1000;
}  // namespace loading

// ---- Titled frame --------------------------------------------------------
namespace lable {
inline constexpr qreal inset = 15;
inline constexpr qreal defaultWidth = 700;       // dialog content without a width
inline constexpr qreal defaultPanelWidth = 680;  // panel without a width
inline constexpr qreal minHeight = 100;
inline constexpr qreal maxHeight = 700;
inline constexpr qreal panelHorizontalMargin = 10;
inline constexpr qreal panelVerticalMargin = 40;
inline constexpr qreal tabHeight = 30;
inline constexpr qreal tabWidth = 160;
inline constexpr qreal contentTop = 30;          // content starts under the tab
inline constexpr qreal defaultPadding = 15;
inline constexpr qreal titleVerticalPadding = 2;
inline constexpr qreal titleBandWidth = 120;
inline constexpr qreal titleSize = 18;
inline constexpr QRgb titleOutline = my_palette::goldOutline;
inline QList<QColor> titleFill() { return my_palette::goldTitleFill(); }
inline constexpr qreal pictureWidth = 360;
inline constexpr qreal pictureHeight = 80;
inline constexpr qreal closeTop = 57.5;
inline constexpr QRgb closeMark = my_palette::black;
inline constexpr qreal closeMarkSize = 16;
}  // namespace lable

// ---- Convex outline of the titled frame ----------------------------------
namespace convex {
inline constexpr qreal cornerRadius = 10;
inline constexpr qreal shoulderRise = 8;    // horizontal run of the sloped shoulder
inline constexpr qreal shoulderTop = 10;    // where the slope meets the curve
inline constexpr qreal curveControl = 12;   // control point distance from the tab edge
inline constexpr qreal curveEnd = 22;       // where the curve meets the tab's top edge
inline constexpr qreal strokeWidth = 2;
}  // namespace convex

// ---- Square frame --------------------------------------------------------
namespace square {
inline constexpr qreal inset = 5;
inline constexpr qreal defaultWidth = 700;
inline constexpr qreal minHeight = 100;
inline constexpr qreal maxHeight = 700;
inline constexpr qreal panelHorizontalMargin = 10;
inline constexpr qreal panelVerticalMargin = 45;
inline constexpr qreal cornerRadius = 5;
inline constexpr qreal borderWidth = 2;
inline constexpr qreal defaultPadding = 8;
inline constexpr qreal closeTop = 35;
inline constexpr QRgb closeMark = my_palette::white;
inline constexpr qreal closeMarkSize = 13;
}  // namespace square

// ---- The transfer question in the square frame ----------------------------
namespace transfer_question {
inline constexpr QRgb background = my_palette::panel;
inline constexpr qreal wideWidth = 1000.0 / 3.0;  // screen at least 500 wide
inline constexpr qreal narrowFactor = 2.0 / 3.0;  // of the screen width otherwise
}  // namespace transfer_question

// ---- Sliding dialogs -----------------------------------------------------
inline constexpr int slideDurationMs = 250;

// ---- Pressed buttons -----------------------------------------------------
namespace button {
inline constexpr QRgb pressedOverlay = my_palette::pressShade;
}  // namespace button

// ---- CustomSwitch --------------------------------------------------------
namespace toggle {
inline constexpr qreal width = 95;
inline constexpr qreal height = 35;
inline constexpr qreal borderWidth = 2;
inline constexpr QRgb border = my_palette::switchBorder;
inline constexpr qreal cornerRadius = 6;
inline constexpr qreal halfMargin = 2;
inline constexpr qreal halfRadius = 4;
inline constexpr QRgb onGlow = my_palette::switchOnGlow;
inline constexpr QRgb offGlow = my_palette::switchOffGlow;
inline constexpr QRgb glowShade = my_palette::rowShade;  // under each half
inline constexpr qreal labelSize = 14;
inline constexpr qreal labelLetterSpacing = 0.5;
inline constexpr qreal knobWidth = 47.5;
inline constexpr qreal knobHeight = 31;
inline constexpr qreal knobMargin = 2;
inline constexpr qreal knobRadius = 4;
inline constexpr QRgb knobTop = my_palette::knobTop;
inline constexpr QRgb knobBottom = my_palette::knobBottom;
inline constexpr QRgb knobBorderTop = my_palette::knobEdgeTop;
inline constexpr QRgb knobBorderBottom = my_palette::knobEdgeBottom;
inline constexpr qreal knobBorderWidth = 0.5;
inline constexpr qreal knobOnLeft = 43.5;
inline constexpr qreal gripHeight = 22.75;
inline constexpr QRgb gripLight = my_palette::gripLight;
inline constexpr QRgb gripDark = my_palette::gripDark;
inline constexpr QRgb gripMid = my_palette::gripMid;
inline constexpr int moveDurationMs = 200;
}  // namespace toggle

// ---- MyPageNavigator ----------------------------------------------------
namespace pager {
inline constexpr int rowHeight = 50;
inline constexpr QSize boxSize{40, 25};
inline constexpr QRgb icon = my_palette::white;
inline constexpr qreal edgeIconSize = 24;
inline constexpr qreal arrowIconSize = 16;
inline constexpr qreal iconStroke = 2;
inline constexpr QSize fieldSize{40, 25};
inline constexpr QRgb fieldFill = my_palette::white;
inline constexpr qreal fieldRadius = 4;
inline constexpr QRgb fieldText = my_palette::inkPurple;
inline constexpr QRgb fieldHint = my_palette::hint;
inline constexpr qreal fieldTextSize = 14;
inline constexpr QRgb figures = my_palette::white;
inline constexpr qreal lastPageSize = 14;
inline constexpr qreal countsSize = 10;
inline constexpr int trailingGap = 5;
}  // namespace pager

// ---- MyAmtLevelCard -----------------------------------------------------
namespace amt_level_card {
inline constexpr int height = 50;
inline constexpr int bottomGap = 10;
inline constexpr qreal radius = 15;
inline constexpr QRgb fill = my_palette::levelCard;
inline constexpr qreal levelSize = 15;
inline constexpr int gap = 10;
inline constexpr qreal textSize = 16;
}  // namespace amt_level_card

// ---- Promotion pieces ----------------------------------------------------
namespace promotion_record {
inline constexpr QRgb frame = my_palette::chipYellow;
inline constexpr qreal radius = 8;
inline constexpr int outerMargin = 3;
inline constexpr int innerTopBottom = 30;
inline constexpr int sideGap = 20;
inline constexpr int chipGap = 10;
inline constexpr int timeGap = 8;
inline constexpr int rowGap = 10;
inline constexpr QRgb divider = my_palette::dividerGrey;
inline constexpr int dividerInset = 10;
inline constexpr int dividerHeight = 2;
inline constexpr qreal textSize = 14;
inline constexpr QRgb text = my_palette::white;
inline constexpr qreal bonusTitleSize = 20;
inline constexpr int bonusGap = 8;
inline constexpr qreal bonusSize = 24;
inline constexpr QRgb bonus = my_palette::bonusRed;
inline constexpr QRgb currency = my_palette::currencyGrey;
inline constexpr qreal statusSize = 28;
inline constexpr int statusPadding = 15;
inline constexpr int statusRightGap = 13;
}  // namespace promotion_record

namespace daily_award {
inline constexpr int maxWidth = 800;
inline constexpr QMargins padding{10, 15, 10, 15};
inline constexpr qreal titleSize = 18;
inline constexpr qreal subtitleSize = 14;
inline constexpr qreal textSize = 14;
inline constexpr QRgb text = my_palette::white;
inline constexpr int gap = 10;
inline constexpr int coinSize = 20;
inline constexpr int coinLeft = 8;
inline constexpr int coinGap = 5;
inline constexpr int sectionGap = 30;
inline constexpr int cardSpacing = 10;
inline constexpr QRgb contentTitle = my_palette::contentGold;
inline constexpr qreal contentTitleSize = 18;
inline constexpr int buttonsGap = 80;
inline constexpr qreal buttonWidth = 100;
inline constexpr qreal buttonHeight = 40;
inline constexpr qreal buttonTextSize = 14;
inline constexpr const char* coinPath = "assets/activity/coin.png";
}  // namespace daily_award

}  // namespace my_style

// The Malaysia layout's style set: the kit's StyleSet (what the layout kit hands the shared
// screens) and the typed records of the layout's own screens. Every value is set in
// my_style.cpp, from the layout's palette.
struct MyStyleSet : kit::StyleSet {
    // ---- Dialog kit, small controls, session and home ----


    // ---- Lobby, menu and report ----


};

const MyStyleSet& myStyles();
