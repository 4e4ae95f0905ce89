#pragma once
// Measures and fixed colours of the log-in and sign-up dialogs and the two log-in buttons.
// Themed colours (the log-in buttons' title and outline) come from ThemeManager.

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

namespace field {
inline constexpr int height = 44;
inline constexpr qreal cornerRadius = 5;
inline constexpr qreal borderWidth = 1;
inline constexpr QRgb fill = 0xFF1C1830;
inline constexpr QRgb border = 0xFF8E80AC;
inline constexpr QRgb focusBorder = 0xFFD9BC73;
inline constexpr QRgb disabledFill = 0xFF2A2540;
inline constexpr int labelInset = 10;
inline constexpr int labelSize = 14;
inline constexpr QRgb label = 0xFFECE7CD;
inline constexpr int dividerWidth = 1;
inline constexpr int dividerHeight = 20;
inline constexpr int dividerGap = 10;
inline constexpr QRgb divider = 0xFF8E80AC;
inline constexpr int textSize = 15;
inline constexpr QRgb text = 0xFFFFFFFF;
inline constexpr QRgb hint = 0xFF8A82A6;
inline constexpr int errorSize = 12;
inline constexpr QRgb error = 0xFFFF7A7A;
inline constexpr int errorLines = 2;
}  // namespace field

// ---- Log-in dialog -------------------------------------------------------
namespace login {
// Width of the label box of the two fields by language text.
inline constexpr int labelWidthChinese = 60;
inline constexpr int labelWidthEnglish = 100;
inline constexpr int labelWidthMalay = 125;
inline constexpr int labelWidthOther = 100;
inline constexpr qreal checkBoxSize = 20;
inline constexpr QRgb checkBox = 0xFF8C8686;
inline constexpr int rememberSize = 14;
inline constexpr QRgb rememberText = 0xFFECE7CD;
inline constexpr qreal buttonHeight = 40;
inline constexpr qreal buttonWidth = 220;
inline constexpr qreal buttonTextSize = 18;
inline constexpr int hintSize = 14;
inline constexpr QRgb hintText = 0xFFB5A4DE;
inline constexpr QRgb link = 0xFFFFD966;
inline constexpr int languageTitleSize = 14;
inline constexpr QRgb languageTitle = 0xFFECE7CD;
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
inline constexpr QRgb titleOutline = 0xFF704201;
inline QList<QColor> titleFill()
{
    return {QColor::fromRgba(0xFFFEF4C1), QColor::fromRgba(0xFFF7EDB9), QColor::fromRgba(0xFFD9BC73)};
}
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
inline QList<QColor> fill()
{
    return {QColor::fromRgba(0xFF8772F3), QColor::fromRgba(0xFF6A57CB), QColor::fromRgba(0xFF514E9C),
            QColor::fromRgba(0xFF6A57CB), QColor::fromRgba(0xFF8772F3)};
}
}  // namespace small_login_button

}  // namespace session_style
