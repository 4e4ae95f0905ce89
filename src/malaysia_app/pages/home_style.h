#pragma once
// Measures and fixed colours of the Malaysia home page, its app bar and the controls that live
// in it (user button, wallet card, member card, avatar picker, app download panel).
// Themed colours come from ThemeManager; these are the ones every theme shares.

#include "malaysia_app/style/my_palette.h"

#include <QRgb>
#include <QtGlobal>

namespace home_style {

namespace appbar {
inline constexpr int height = 86;
inline constexpr int leftInset = 5;
inline constexpr int rightColumnWidth = 110;
inline constexpr int iconRowRightInset = 5;
inline constexpr int iconRowBottomInset = 2;
inline constexpr int newsIconHeight = 36;
inline constexpr int menuIconHeight = 30;
inline constexpr int iconGap = 10;
inline constexpr int smallLoginGap = 5;
inline constexpr int emptyCardHeight = 28;
inline constexpr int bottomGap = 3;
inline constexpr int bannerSideMargin = 85;
inline constexpr int bannerMaxHeight = 70;
inline constexpr int bannerGap = 4;  // between the banner's picture and the right column
inline constexpr int tickerBottomInset = 3;
inline constexpr int logoWidth = 80;   // clear of the banner's side margin
inline constexpr int logoHeight = 62;
// The pop menu hangs under the menu icon: its top this far down, its right edge this far in.
inline constexpr int popMenuTop = 88;
inline constexpr int popMenuRight = 5;
}  // namespace appbar

namespace user_button {
inline constexpr int avatar = 50;
inline constexpr int ringWidth = 2;
inline constexpr int width = 90;
inline constexpr int textSize = 11;
}  // namespace user_button

namespace amount_card {
inline constexpr int width = 110;
inline constexpr int height = 30;
inline constexpr int barLeft = 20;
inline constexpr int barVertical = 5;
inline constexpr int barHeight = 20;
inline constexpr int textSize = 12;
inline constexpr int textLeftPadding = 14;  // clear of the coin over the bar's left end
inline constexpr int coinLeft = 2;
inline constexpr int coinTop = 5;
inline constexpr int coinHeight = 20;
inline constexpr int newCoinBox = 30;
inline constexpr int newCoinHeight = 21;
inline constexpr int spinPeriodMs = 900;  // one turn of the coin while a collect runs
}  // namespace amount_card

namespace member {
inline constexpr int avatar = 90;
inline constexpr int ringWidth = 3;
inline constexpr int editBadge = 26;
inline constexpr int rowIcon = 22;
inline constexpr int rowHeight = 36;
inline constexpr int textSize = 14;
inline constexpr int amountSize = 16;
inline constexpr int width = 420;
inline constexpr QRgb ring = my_palette::yellow;
inline constexpr QRgb label = my_palette::parchment;
inline constexpr QRgb rowFill = my_palette::rowShade;
inline constexpr QRgb amountFill = my_palette::amountFill;
inline constexpr QRgb amountOutline = my_palette::amountOutline;
}  // namespace member

namespace avatar_sheet {
inline constexpr int height = 230;
inline constexpr int avatar = 64;
inline constexpr int avatarGap = 10;
inline constexpr int selectedRing = 3;
inline constexpr int padding = 14;
inline constexpr int chipHeight = 26;
inline constexpr int chipWidth = 72;
inline constexpr int titleSize = 16;
inline constexpr int closeSize = 26;
inline constexpr int submitHeight = 38;
inline constexpr int submitWidth = 180;
inline constexpr QRgb selected = my_palette::yellow;
inline constexpr QRgb chipText = my_palette::inkPurple;
inline constexpr QRgb text = my_palette::white;
}  // namespace avatar_sheet

namespace app_download {
inline constexpr int gap = 15;
inline constexpr int qrSize = 128;
inline constexpr int gapAfterQr = 25;
inline constexpr int gapWithoutQr = 10;
inline constexpr int titleSize = 16;
inline constexpr int itemTitleSize = 14;
inline constexpr qreal letterSpacing = 2;
inline constexpr int linkButtonWidth = 200;
inline constexpr int linkButtonHeight = 40;
inline constexpr int goButtonWidth = 80;
inline constexpr int goButtonHeight = 30;
inline constexpr int buttonTextSize = 14;
inline constexpr qreal buttonLetterSpacing = 5;
inline constexpr int boxHeight = 30;
inline constexpr int boxRadius = 3;
inline constexpr int boxTextSize = 12;
inline constexpr QRgb boxFill = my_palette::boxFill;
inline constexpr QRgb boxBorder = my_palette::boxBorder;
inline constexpr QRgb text = my_palette::white;
inline constexpr QRgb link = my_palette::mist;
}  // namespace app_download

}  // namespace home_style
