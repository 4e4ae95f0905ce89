#pragma once
// Every fixed colour of the template-5 layout, each named once with where it is used. t5_style
// refers to these names; the colours that follow the brand's theme come from T5ThemeManager and
// are not repeated here, and what template-5 takes over from the default layout keeps the
// default layout's colours.

#include <QRgb>

namespace t5_palette {

// ---- Plain colours and shades ---------------------------------------------------------------
inline constexpr QRgb white = 0xFFFFFFFF;       // the bottom bar's titles, the chosen hall tab's ring, the pickers' ink, the pages' state texts
inline constexpr QRgb charcoal = 0xFF262626;    // the hall grid's search field outline, the pickers' OK text
inline constexpr QRgb shadow = 0x42000000;      // black at 26 %: under the bars, behind the dialogs
inline constexpr QRgb menuGround = 0xDE000000;  // black at 87 %: the drawer's theme box

// The launch frame and the start-up failure page: the first colour of the default theme, which the
// home page wears (the frame shows before the saved theme can be read).
inline constexpr QRgb launchGround = 0xFF1E263D;

// ---- White veils on the themed grounds ----------------------------------------------------
inline constexpr QRgb veil = 0x1FFFFFFF;        // white at 12 %: the drawer's panels, the pickers' dividers
inline constexpr QRgb pressVeil = 0x22FFFFFF;   // white at 13 %: a pressed bottom-bar item or drawer row
inline constexpr QRgb chosenVeil = 0x33FFFFFF;  // white at 20 %: the current entry of a picker
inline constexpr QRgb lineVeil = 0x8AFFFFFF;    // white at 54 %: the lines between the drawer's rows, a dialog's scroll handle

// ---- Lobby ----------------------------------------------------------------------------------
inline constexpr QRgb slate = 0xFF293D56;       // the band behind the provider menus

// ---- Forms ----------------------------------------------------------------------------------
inline constexpr QRgb switchGrey = 0xFF9498A1;  // the log-in form's switch when off
inline constexpr QRgb fieldGrey = 0xFFB8BBBD;   // the password form's field outline
inline constexpr QRgb errorRed = 0xFFF44336;    // the password form's messages under the fields

}  // namespace t5_palette
