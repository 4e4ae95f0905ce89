#pragma once
// Colours and measures of the default layout's shared buttons and dialogs (the gradient button,
// the waiting box, the message dialog, the transfer-amount dialog, the forward hint) and of the
// game screen. Widgets read these names instead of holding literals.

#include "component/origin_palette.h"
#include "kit/style.h"

#include <QColor>
#include <QList>
#include <QRgb>

namespace origin_style {

// The styles of the default layout (and of the template-5 layout, which re-skins its pages):
// what its LayoutKit hands the shared screens, and the base of the layout's own variants.
const kit::StyleSet& styleSet();

// ---- Gradient button ------------------------------------------------------
namespace linear_button {
inline constexpr qreal cornerRadius = 50;  // fully rounded ends at every height in use
inline QList<QColor> defaultColors()
{
    return {QColor::fromRgba(origin_palette::sky), QColor::fromRgba(origin_palette::royal)};
}
}  // namespace linear_button

// ---- The translucent blue band of the message dialog and the forward hint --------------------
namespace hint_band {
inline QList<QColor> colors()
{
    namespace op = origin_palette;
    return {QColor::fromRgba(op::bandBlue), QColor::fromRgba(op::bandIndigo), QColor::fromRgba(op::bandBlue)};
}
inline constexpr qreal width = 300;
inline constexpr qreal height = 50;
inline constexpr qreal titleLeft = 17;
inline constexpr qreal titleTop = 15;
inline constexpr qreal bodyHeight = 63;
inline constexpr QRgb bodyText = origin_palette::bodyGrey;
inline constexpr qreal bodyTextSize = 16;
inline constexpr QRgb dialogFill = origin_palette::white;
inline constexpr qreal cornerRadius = 4;
inline constexpr qreal buttonWidth = 144;
inline constexpr qreal buttonHeight = 34;
inline constexpr qreal buttonTextSize = 14;
inline constexpr qreal actionPadding = 12;
}  // namespace hint_band

// ---- Waiting box ----------------------------------------------------------------------------
namespace progress {
inline constexpr qreal boxSize = 80;
inline constexpr QRgb boxFill = origin_palette::midnight;
inline constexpr qreal cornerRadius = 5;
inline constexpr qreal indicatorRadius = 20;
inline constexpr int frameIntervalMs = 80;
}  // namespace progress

// ---- Transfer-amount dialog -----------------------------------------------------------------
namespace set_trans {
inline constexpr QRgb defaultBackground = origin_palette::charcoal;  // default and template-5 layouts
inline constexpr QRgb malaysiaBackground = 0xFF302946;
inline constexpr qreal minHeight = 200;
inline constexpr qreal fieldWidth = 150;
inline constexpr int fieldHeight = 37;
inline constexpr int maxLength = 8;
inline constexpr qreal cornerRadius = 4;
inline constexpr qreal defaultElevation = 24;
inline constexpr QRgb outline = origin_palette::outline;
inline constexpr QRgb outlineFocused = origin_palette::white;
inline constexpr QRgb errorText = origin_palette::coral;
inline constexpr QRgb buttonFill = origin_palette::royal;
inline constexpr qreal titleSize = 16;
inline constexpr qreal errorSize = 12;
inline constexpr qreal padding = 20;
inline constexpr qreal spacing = 16;
inline constexpr qreal plainWidth = 280;                    // the plain form of the other layouts
inline constexpr qreal malaysiaWideWidth = 1000.0 / 3.0;  // screen at least 500 wide
inline constexpr qreal malaysiaNarrowFactor = 2.0 / 3.0;  // of the screen width otherwise
}  // namespace set_trans

// ---- Game screen ----------------------------------------------------------------------------
namespace game_page {
inline constexpr QRgb background = origin_palette::charcoal;
inline constexpr QRgb backgroundVr = origin_palette::white;  // the vr provider's pages are white
inline constexpr QRgb foreground = origin_palette::white;   // the bar's controls and the address error
inline constexpr QRgb foregroundVr = origin_palette::black;  // ... on the vr provider's white page
inline constexpr qreal barHeight = 30;
inline constexpr qreal closeSize = 24;
inline constexpr qreal closeTop = 3;
inline constexpr qreal closeRight = 20;
inline constexpr qreal balanceLead = 50;
inline constexpr qreal balanceGap = 5;
inline constexpr qreal currencySize = 11;
inline constexpr qreal amountSize = 14;
inline constexpr qreal reconnectSize = 12;
inline constexpr qreal reloadSize = 20;
inline constexpr qreal reloadStroke = 2;
inline constexpr qreal urlErrorSize = 14;
inline constexpr int launchErrorDelayMs = 5000;
inline constexpr int launchErrorShowMs = 2000;
inline constexpr qreal launchErrorTextSize = 20;
inline constexpr QRgb launchErrorFill = origin_palette::red;
inline constexpr int toastShowMs = 4000;
inline constexpr QRgb toastFill = origin_palette::snack;  // the default snack bar look
inline constexpr qreal snackTextSize = 14;
inline constexpr qreal snackPadding = 14;
}  // namespace game_page

}  // namespace origin_style
