#pragma once
// Colours and measures of the Malaysia layout's dialog kit and small controls.
// Widgets read these names instead of holding literals, so the look of the
// layout can be checked and changed in one place.

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRgb>

namespace my_style {

// ---- Colours shared by the dialog frames ---------------------------------
inline constexpr QRgb barrier = 0x42000000;          // dimmed layer behind every kit dialog
inline constexpr QRgb panelFill = 0xFF302946;        // dark panel of every frame
inline constexpr QRgb panelShadow = 0xFF726990;      // glow under the panel
inline constexpr QRgb closeButtonFill = 0xFF4C3960;  // round close button
inline constexpr QRgb closeButtonRing = 0xFF8E80AC;

// Border of every frame, top to bottom.
inline QList<QColor> panelBorder() {
    return {QColor::fromRgba(0xFF897DA8), QColor::fromRgba(0xFF9387B4), QColor::fromRgba(0xFFB5A4DE),
            QColor::fromRgba(0xFF4C466C)};
}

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
inline constexpr QRgb titleOutline = 0xFF704201;
inline QList<QColor> titleFill() {
    return {QColor::fromRgba(0xFFFEF4C1), QColor::fromRgba(0xFFF7EDB9), QColor::fromRgba(0xFFD9BC73)};
}
inline constexpr qreal pictureWidth = 360;
inline constexpr qreal pictureHeight = 80;
inline constexpr qreal closeTop = 57.5;
inline constexpr QRgb closeMark = 0xFF000000;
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
inline constexpr QRgb closeMark = 0xFFFFFFFF;
inline constexpr qreal closeMarkSize = 13;
}  // namespace square

// ---- Sliding dialogs -----------------------------------------------------
inline constexpr int slideDurationMs = 250;

// ---- CustomButton --------------------------------------------------------
namespace button {
inline constexpr qreal cornerRadius = 5;
inline constexpr qreal borderWidth = 1;
inline constexpr qreal lineHeight = 1.2;
inline constexpr QRgb pressedOverlay = 0x22000000;
}  // namespace button

// ---- CustomButton2 -------------------------------------------------------
namespace button2 {
inline constexpr QRgb text = 0xFFECE7CD;
inline constexpr qreal lineHeight = 1.2;
inline constexpr qreal elevation = 1;
inline QList<QColor> defaultColors() { return {QColor::fromRgba(0xFF735ECF), QColor::fromRgba(0xFF8E67A7)}; }
}  // namespace button2

// ---- BorderText ----------------------------------------------------------
namespace border_text {
inline constexpr qreal strokeWidth = 2;
inline constexpr qreal colourOutlinePadding = 2.5;  // the colour outline's own layer
inline constexpr qreal fillPadding = 2;             // fill layer (and gradient outline layer)
inline constexpr qreal defaultOutlineFontSize = 14;
}  // namespace border_text

// ---- CustomSwitch --------------------------------------------------------
namespace toggle {
inline constexpr qreal width = 95;
inline constexpr qreal height = 35;
inline constexpr qreal borderWidth = 2;
inline constexpr QRgb border = 0xFF312F47;
inline constexpr qreal cornerRadius = 6;
inline constexpr qreal halfMargin = 2;
inline constexpr qreal halfRadius = 4;
inline constexpr QRgb onGlow = 0xFF127014;
inline constexpr QRgb offGlow = 0xFF2A243D;
inline constexpr QRgb glowShade = 0x33000000;  // 20 % black under each half
inline constexpr qreal labelSize = 14;
inline constexpr qreal labelLetterSpacing = 0.5;
inline constexpr qreal knobWidth = 47.5;
inline constexpr qreal knobHeight = 31;
inline constexpr qreal knobMargin = 2;
inline constexpr qreal knobRadius = 4;
inline constexpr QRgb knobTop = 0xFFB1E871;
inline constexpr QRgb knobBottom = 0xFF448812;
inline constexpr QRgb knobBorderTop = 0xFFC3ED91;
inline constexpr QRgb knobBorderBottom = 0xFF3A502E;
inline constexpr qreal knobBorderWidth = 0.5;
inline constexpr qreal knobOnLeft = 43.5;
inline constexpr qreal gripHeight = 22.75;
inline constexpr QRgb gripLight = 0xFF98CD64;
inline constexpr QRgb gripDark = 0xFF2A6D05;
inline constexpr QRgb gripMid = 0xFF74BD2C;
inline constexpr int moveDurationMs = 200;
}  // namespace toggle

// ---- CustomCheckBox ------------------------------------------------------
namespace check_box {
inline constexpr qreal borderWidth = 2;
inline constexpr qreal cornerRadius = 5;
inline constexpr qreal markSize = 16;
inline constexpr QRgb mark = 0xFFFFFFFF;
}  // namespace check_box

}  // namespace my_style
