#pragma once
// Colours and measures of the default layout's shared buttons and dialogs (the gradient button,
// the waiting box, the message dialog, the transfer-amount dialog, the forward hint) and of the
// game screen. Widgets read these names instead of holding literals.

#include <QColor>
#include <QList>
#include <QRgb>

namespace origin_style {

// ---- Gradient button ------------------------------------------------------
namespace linear_button {
inline constexpr qreal cornerRadius = 50;  // fully rounded ends at every height in use
inline QList<QColor> defaultColors()
{
    return {QColor::fromRgba(0xFF53ACFF), QColor::fromRgba(0xFF3D72FA)};
}
}  // namespace linear_button

// ---- The translucent blue band of the message dialog and the forward hint --------------------
namespace hint_band {
inline QList<QColor> colors()
{
    return {QColor::fromRgba(0xC4057BD9), QColor::fromRgba(0xC41429E8), QColor::fromRgba(0xC4057BD9)};
}
inline constexpr qreal width = 300;
inline constexpr qreal height = 50;
inline constexpr qreal titleLeft = 17;
inline constexpr qreal titleTop = 15;
inline constexpr qreal bodyHeight = 63;
inline constexpr QRgb bodyText = 0xFF666666;
inline constexpr qreal bodyTextSize = 16;
inline constexpr QRgb dialogFill = 0xFFFFFFFF;
inline constexpr qreal cornerRadius = 4;
inline constexpr qreal buttonWidth = 144;
inline constexpr qreal buttonHeight = 34;
inline constexpr qreal buttonTextSize = 14;
inline constexpr qreal actionPadding = 12;
}  // namespace hint_band

// ---- Waiting box ----------------------------------------------------------------------------
namespace progress {
inline constexpr qreal boxSize = 80;
inline constexpr QRgb boxFill = 0xFF192A3B;
inline constexpr qreal cornerRadius = 5;
inline constexpr qreal indicatorRadius = 20;
inline constexpr int frameIntervalMs = 80;
}  // namespace progress

// ---- Transfer-amount dialog -----------------------------------------------------------------
namespace set_trans {
inline constexpr QRgb defaultBackground = 0xFF262626;  // default and template-5 layouts
inline constexpr QRgb malaysiaBackground = 0xFF302946;
inline constexpr qreal minHeight = 200;
inline constexpr qreal fieldWidth = 150;
inline constexpr int maxLength = 8;
inline constexpr qreal cornerRadius = 4;
inline constexpr qreal defaultElevation = 24;
inline constexpr QRgb outline = 0xFF9E9E9E;
inline constexpr QRgb outlineFocused = 0xFFFFFFFF;
inline constexpr QRgb errorText = 0xFFFF6B6B;
inline constexpr QRgb buttonFill = 0xFF3D72FA;
inline constexpr qreal padding = 20;
inline constexpr qreal spacing = 16;
inline constexpr qreal plainWidth = 280;                    // the plain form of the other layouts
inline constexpr qreal malaysiaWideWidth = 1000.0 / 3.0;  // screen at least 500 wide
inline constexpr qreal malaysiaNarrowFactor = 2.0 / 3.0;  // of the screen width otherwise
}  // namespace set_trans

// ---- Game screen ----------------------------------------------------------------------------
namespace game_page {
inline constexpr QRgb background = 0xFF262626;
inline constexpr QRgb backgroundVr = 0xFFFFFFFF;  // the vr provider's pages are white
inline constexpr QRgb foreground = 0xFFFFFFFF;    // the bar's controls and the address error
inline constexpr QRgb foregroundVr = 0xFF000000;  // ... on the vr provider's white page
inline constexpr qreal barHeight = 30;
inline constexpr qreal closeSize = 24;
inline constexpr qreal closeTop = 3;
inline constexpr qreal closeRight = 20;
inline constexpr qreal balanceLead = 50;
inline constexpr qreal balanceGap = 5;
inline constexpr qreal currencySize = 11;
inline constexpr qreal amountSize = 14;
inline constexpr qreal reloadSize = 20;
inline constexpr qreal reloadStroke = 2;
inline constexpr qreal urlErrorSize = 14;
inline constexpr int launchErrorDelayMs = 5000;
inline constexpr int launchErrorShowMs = 2000;
inline constexpr qreal launchErrorTextSize = 20;
inline constexpr QRgb launchErrorFill = 0xFFF44336;  // red
inline constexpr int toastShowMs = 4000;
inline constexpr QRgb toastFill = 0xFF323232;         // the default snack bar look
inline constexpr qreal snackPadding = 14;
}  // namespace game_page

}  // namespace origin_style
