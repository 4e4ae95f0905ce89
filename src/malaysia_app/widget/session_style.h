#pragma once
// Measures and fixed colours of the log-in and sign-up dialogs and the two log-in buttons.
// Themed colours (the log-in buttons' title and outline) come from ThemeManager.

#include "malaysia_app/style/my_palette.h"

#include <QColor>
#include <QList>
#include <QRgb>

namespace session_style {

// ---- Both dialogs --------------------------------------------------------
inline constexpr qreal logoMinWidth = 120;
inline constexpr qreal logoMaxWidth = 200;
inline constexpr qreal logoMinHeight = 31;
inline constexpr qreal logoMaxHeight = 70;
inline constexpr int columnGap = 10;
inline constexpr int sidePadding = 10;

// ---- Log-in dialog -------------------------------------------------------
namespace login {
// Width of the label box of the two fields by language text.
inline constexpr int labelWidthChinese = 60;
inline constexpr int labelWidthEnglish = 100;
inline constexpr int labelWidthMalay = 125;
inline constexpr int labelWidthOther = 100;
inline constexpr qreal checkBoxSize = 20;
inline constexpr QRgb checkBox = my_palette::checkBox;
inline constexpr int rememberSize = 14;
inline constexpr QRgb rememberText = my_palette::cream;
inline constexpr qreal buttonHeight = 40;
inline constexpr qreal buttonWidth = 220;
inline constexpr qreal buttonTextSize = 18;
inline constexpr int hintSize = 14;
inline constexpr QRgb hintText = my_palette::lilac;
inline constexpr QRgb link = my_palette::linkGold;
inline constexpr int languageTitleSize = 14;
inline constexpr QRgb languageTitle = my_palette::cream;
inline constexpr int flagWidth = 35;
inline constexpr int flagHeight = 26;
inline constexpr int flagSpacing = 20;
}  // namespace login

// ---- Sign-up dialog ------------------------------------------------------
namespace signup {
inline constexpr int labelWidthChinese = 80;
inline constexpr int labelWidthEnglish = 105;
inline constexpr int labelWidthOther = 100;
inline constexpr qreal titleSize = 26;
inline constexpr QRgb titleOutline = my_palette::goldOutline;
inline QList<QColor> titleFill() { return my_palette::goldTitleFill(); }
inline constexpr qreal buttonHeight = 40;
inline constexpr qreal buttonWidth = 220;
inline constexpr qreal buttonTextSize = 18;
}  // namespace signup

// ---- Log-in buttons ------------------------------------------------------
namespace login_button {
inline constexpr int width = 80;
inline constexpr int height = 62;
inline constexpr int textSize = 18;
inline constexpr int textRightInset = 5;
}  // namespace login_button

namespace small_login_button {
inline constexpr int width = 90;
inline constexpr int height = 28;
inline constexpr qreal cornerRadius = 5;
inline constexpr int textSize = 18;
inline QList<QColor> fill() { return my_palette::smallLoginFill(); }
}  // namespace small_login_button

}  // namespace session_style
