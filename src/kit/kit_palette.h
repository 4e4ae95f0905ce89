#pragma once
// Every fixed colour of the kit's own widgets: the looks they wear until a layout gives them its
// own, each colour named once with where it is used. The layouts' colours are in their palettes.

#include <QColor>
#include <QList>
#include <QRgb>
#include <initializer_list>

namespace kit_palette {

// ---- Plain colours and shades ---------------------------------------------------------------
inline constexpr QRgb white = 0xFFFFFFFF;       // the bank card's values and logo pill, the "copied" note's text
inline constexpr QRgb pressShade = 0x22000000;  // black at 13 %: laid over a pressed button
inline constexpr QRgb liftShade = 0x3D000000;   // black at 24 %: the thin shade under a soft button
inline constexpr QRgb rowShade = 0x42000000;    // black at 26 %: a game's card in list mode
inline constexpr QRgb snack = 0xFF323232;       // the "copied" note
inline constexpr QRgb listHandle = 0x78FFFFFF;  // white at 47 %: a list's scroll bar
inline constexpr QRgb loadingVeil = 0x1CFFFFFF; // white at 11 %: a game's picture while it loads
inline constexpr QRgb otherDots = 0x8CFFFFFF;   // white at 55 %: the carousel's dots of the pages out of view

// ---- The purple panels (bank card, transfer maxima, soft button) ----------------------------
inline constexpr QRgb cream = 0xFFECE7CD;       // labels and titles on the panels, the buttons' text
inline constexpr QRgb paleGold = 0xFFE8D197;    // the gradient buttons' text, at its bottom
inline constexpr QRgb plum = 0xFF40365D;        // the outline of the bank card's texts
inline constexpr QRgb alert = 0xFFFF7A7A;       // the bank card's hint, a refused transfer maximum
inline constexpr QRgb dashes = 0xFF412159;      // the bank card's dashed separators
inline constexpr QRgb handle = 0xB08E80AC;      // the bank card's scroll bar
inline constexpr QRgb handleActive = 0xFFB5A4DE;  // ... while it is dragged
inline constexpr QRgb softTop = 0xFF735ECF;     // the soft button without colours of its own, top
inline constexpr QRgb softBottom = 0xFF8E67A7;  // ... and bottom
inline constexpr QRgb fieldFill = 0xFF1C1830;   // a transfer maximum's field
inline constexpr QRgb fieldDisabled = 0xFF2A2540;  // ... while it cannot be edited
inline constexpr QRgb fieldEdge = 0xFF8E80AC;   // ... its outline and its divider
inline constexpr QRgb fieldFocus = 0xFFD9BC73;  // ... its outline while it has the focus
inline constexpr QRgb fieldHint = 0xFF8A82A6;   // ... its hint

// ---- Promotions and the daily bonus ---------------------------------------------------------
inline constexpr QRgb promoTitle = 0xFFFFD54F;  // a promotion card's title
inline constexpr QRgb dayGlow = 0x66FFFFFF;     // white at 40 %: a bonus day's soft glow
inline constexpr QRgb dayBand = 0xB3FFFFFF;     // white at 70 %: under a special day's amount
inline constexpr QRgb dayAmount = 0xFFF44336;   // a bonus day's amount
inline constexpr QRgb dayCheck = 0xFFB71C1C;    // the tick of a day signed in

// ---- The gradient buttons, each list top to bottom ------------------------------------------
inline constexpr QRgb greenTop = 0xFF0DCD57;
inline constexpr QRgb greenUpper = 0xFF2ABC4D;
inline constexpr QRgb greenMiddle = 0xFF259927;
inline constexpr QRgb greenLower = 0xFF007A04;
inline constexpr QRgb greenBottom = 0xFF009A16;
inline constexpr QRgb greenEdgeTop = 0xFFC7EFDA;
inline constexpr QRgb greenEdgeBottom = 0xFF58D37D;
inline constexpr QRgb greenOutline = 0xFF117001;  // of the label
inline constexpr QRgb redTop = 0xFFB83439;
inline constexpr QRgb redUpper = 0xFF8D1820;
inline constexpr QRgb redLower = 0xFF821317;
inline constexpr QRgb redBottom = 0xFF89171C;
inline constexpr QRgb blushEdge = 0xFFF0C1C7;     // the red and the gold button's edge, top
inline constexpr QRgb redEdgeBottom = 0xFFD74F56;
inline constexpr QRgb redOutline = 0xFFBE393E;    // of the label
inline constexpr QRgb grayTop = 0xFF84818D;
inline constexpr QRgb grayUpper = 0xFF625E6A;
inline constexpr QRgb grayLower = 0xFF474450;
inline constexpr QRgb grayBottom = 0xFF63606C;
inline constexpr QRgb grayEdgeTop = 0xFFE8E5F1;
inline constexpr QRgb grayEdgeBottom = 0xFFACA9B5;
inline constexpr QRgb grayTextTop = 0xFFDEC9B0;
inline constexpr QRgb grayTextMiddle = 0xFFEDD5AF;
inline constexpr QRgb grayTextBottom = 0xFFFBDFA6;
inline constexpr QRgb purpleTop = 0xFF6B71AB;     // also the gold button's text
inline constexpr QRgb purpleUpper = 0xFF555A90;
inline constexpr QRgb purpleLower = 0xFF3D4373;
inline constexpr QRgb purpleBottom = 0xFF474D7F;
inline constexpr QRgb purpleEdgeTop = 0xFFC6CDF2;
inline constexpr QRgb purpleEdgeBottom = 0xFF878EC3;
inline constexpr QRgb goldTop = 0xFFFEF4C1;
inline constexpr QRgb goldUpper = 0xFFF7EDB9;
inline constexpr QRgb goldMiddle = 0xFFCEA83D;
inline constexpr QRgb goldLower = 0xFFBA8D62;
inline constexpr QRgb goldBottom = 0xFFE7D179;

// Named colours as the looks hold them.
inline QColor color(QRgb value) { return QColor::fromRgba(value); }
inline QList<QColor> colors(std::initializer_list<QRgb> values)
{
    QList<QColor> list;
    for (QRgb value : values)
        list.append(color(value));
    return list;
}

}  // namespace kit_palette
