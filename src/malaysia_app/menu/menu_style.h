#pragma once
// Measures and fixed colours of the Malaysia pop menu and the dialogs it opens (settings and
// language, transfer maximum, feedback, password change, mail, contact and live chat, share and
// referral). Themed colours and the menu's icons come from ThemeManager.

#include "malaysia_app/style/my_palette.h"

#include <QRgb>
#include <QtGlobal>

namespace menu_style {

namespace pop {
inline constexpr int width = 140;
inline constexpr int arrowBand = 30;   // the band over the entries that holds the arrow
inline constexpr int arrowWidth = 15;
inline constexpr int minHeight = 80;
inline constexpr int rowHeight = 48;
inline constexpr int rowPadding = 10;  // left and right of a row
inline constexpr int icon = 20;
inline constexpr int iconGap = 10;
inline constexpr int textSize = 16;
inline constexpr int minTextSize = 12;  // a long title shrinks to this before it is cut
inline constexpr int separatorLine = 1;  // each of the two lines between entries
inline constexpr QRgb separatorDark = my_palette::menuSeparator;
}  // namespace pop

// The texts of the settings, language and transfer dialogs are gold outlined letters.
namespace setting {
inline constexpr int rowHeight = 50;
inline constexpr int picture = 28;
inline constexpr int pictureGap = 8;
inline constexpr int labelSize = 16;
inline constexpr int languageButtonWidth = 100;
inline constexpr int languageButtonHeight = 35;
inline constexpr int languageButtonText = 14;
inline constexpr qreal languageButtonSpacing = 2;
inline constexpr int languageDialogWidth = 280;
inline constexpr int languageListMax = 300;
inline constexpr int languageCardHeight = 46;
inline constexpr int languageCardGap = 8;
inline constexpr qreal languageCardRadius = 6;
inline constexpr int languageNameSize = 16;
inline constexpr QRgb languageCard = my_palette::rowShade;
inline constexpr QRgb languageCardEdge = my_palette::lavender;
inline constexpr int dialogWidth = 300;
}  // namespace setting

namespace trans_max {
inline constexpr int dialogWidth = 350;
inline constexpr int bandHeight = 36;
inline constexpr int titleSize = 16;
inline constexpr int gap = 10;
inline constexpr int fieldHeight = 36;
inline constexpr int buttonWidth = 100;
inline constexpr int buttonHeight = 36;
inline constexpr int buttonText = 14;
inline constexpr int cell = 150;          // the width of a card's cell
inline constexpr QRgb band = my_palette::rowShade;
}  // namespace trans_max

namespace feedback {
inline constexpr int height = 500;
inline constexpr int headingSize = 16;
inline constexpr int noteSize = 12;
inline constexpr int gap = 8;
inline constexpr int kindRowHeight = 40;
inline constexpr int radio = 18;
inline constexpr qreal radioRing = 2;
inline constexpr int radioDot = 8;
inline constexpr int kindTextSize = 14;
inline constexpr int reportHeight = 120;
inline constexpr int fieldHeight = 40;
inline constexpr qreal boxRadius = 5;
inline constexpr qreal boxBorder = 1;
inline constexpr int boxInset = 10;
inline constexpr int buttonWidth = 200;
inline constexpr int buttonHeight = 40;
inline constexpr int buttonText = 16;
inline constexpr QRgb heading = my_palette::cream;
inline constexpr QRgb note = my_palette::error;
inline constexpr QRgb border = my_palette::lavender;
inline constexpr QRgb boxFill = my_palette::fieldFill;
inline constexpr QRgb radioOn = my_palette::goldDeep;
inline constexpr QRgb text = my_palette::white;
inline constexpr QRgb hint = my_palette::hint;
}  // namespace feedback

namespace password {
inline constexpr int dialogWidth = 280;
inline constexpr int labelWidthChinese = 80;  // its characters spread over the box
inline constexpr int labelWidthEnglish = 105;
inline constexpr int labelWidthOther = 100;
inline constexpr int fieldGap = 5;
inline constexpr int errorGap = 10;
inline constexpr int buttonWidth = 200;
inline constexpr int buttonHeight = 40;
inline constexpr int buttonText = 16;
inline constexpr int spinner = 30;
inline constexpr qreal spinnerStroke = 3;
inline constexpr int errorSize = 14;
inline constexpr QRgb fieldFill = my_palette::boxFill;
inline constexpr QRgb fieldBorder = my_palette::boxBorder;
inline constexpr QRgb label = my_palette::pwdLabel;
inline constexpr QRgb labelDivider = my_palette::pwdDivider;
inline constexpr QRgb error = my_palette::error;
inline constexpr QRgb spinnerColour = my_palette::goldDeep;
}  // namespace password

namespace mail {
inline constexpr int boxHeight = 400;
inline constexpr int gap = 10;
inline constexpr int itemGap = 6;
inline constexpr int barHeight = 40;
inline constexpr int barPadding = 8;
inline constexpr int dot = 8;
inline constexpr int textSize = 14;
inline constexpr int bodyPadding = 10;
inline constexpr int bodyIcon = 16;
inline constexpr int spinner = 24;
inline constexpr qreal spinnerStroke = 3;
inline constexpr int openMs = 150;
inline constexpr int retryWidth = 90;
inline constexpr int retryHeight = 30;
inline constexpr int hintSize = 13;
inline constexpr qreal itemRadius = 6;
inline constexpr QRgb unread = my_palette::alarmRed;
inline constexpr QRgb itemFill = my_palette::rowShade;
inline constexpr QRgb itemEdge = my_palette::lavender;
inline constexpr QRgb divider = my_palette::lavender;
inline constexpr QRgb body = my_palette::cream;
inline constexpr QRgb failure = my_palette::error;
inline constexpr QRgb hint = my_palette::white;
inline constexpr QRgb card = my_palette::sheet;
}  // namespace mail

namespace contact {
inline constexpr int minHeight = 50;
inline constexpr int rowHeight = 30;
inline constexpr int rowGap = 6;
inline constexpr int icon = 20;
inline constexpr int iconGap = 10;
inline constexpr int titleSize = 18;
inline constexpr QRgb title = my_palette::white;
}  // namespace contact

namespace share {
inline constexpr int qr = 160;
inline constexpr int padding = 14;
inline constexpr int gap = 10;
inline constexpr int logoHeight = 70;
inline constexpr int textPictureHeight = 40;
inline constexpr int linkSize = 13;
inline constexpr int linkBoxHeight = 32;
inline constexpr int copyWidth = 80;
inline constexpr int copyHeight = 32;
inline constexpr int copyText = 14;
inline constexpr int buttonHeight = 50;
inline constexpr qreal buttonRadius = 10;
inline constexpr int buttonText = 18;
inline constexpr int sharePicture = 26;
inline constexpr int serviceIcon = 28;
inline constexpr int serviceOverlap = 10;  // how far each icon covers the one before
inline constexpr int retryWidth = 100;
inline constexpr int retryHeight = 32;
inline constexpr qreal cardRadius = 12;
inline constexpr int backSize = 36;
inline constexpr int pagePadding = 12;
inline constexpr int footerSize = 12;
inline constexpr QRgb link = my_palette::white;
inline constexpr QRgb linkBox = my_palette::boxFill;
inline constexpr QRgb linkBoxEdge = my_palette::boxBorder;
inline constexpr QRgb failure = my_palette::error;
inline constexpr QRgb footer = my_palette::cream;
}  // namespace share

}  // namespace menu_style
