#pragma once
// Measures of the report centre's money forms (deposit, withdrawal, the add-bank card, account
// binding), with their colours named from the layout's palette. The forms' fields are the kit's
// form field given the field style below: the label over a gradient box, no message under it,
// and a red outline while an entry is not accepted.

#include "kit/paint.h"
#include "kit/style.h"
#include "malaysia_app/style/my_palette.h"
#include "malaysia_app/style/my_style.h"

#include <QColor>
#include <QList>
#include <QRgb>

namespace report_form_style {

inline QColor colour(QRgb value) { return QColor::fromRgba(value); }

// ---- Columns ------------------------------------------------------------------------------
inline constexpr int sideInset = 15;   // titles and fields from the column's sides
inline constexpr int sectionGap = 10;  // between the parts of a form
inline constexpr int bottomGap = 20;   // under the submit button

// ---- Fields -------------------------------------------------------------------------------
inline kit::FieldStyle field()
{
    namespace mp = my_palette;
    return kit::variant(my_style::styleSet().field, [](kit::FieldStyle& s) {
        s.height = 44;
        s.radius = 3;
        s.borderWidth = 2;
        s.fill = QBrush(kit::verticalGradient(my_palette::colours({mp::formFieldTop, mp::formFieldBottom})));
        s.readOnlyShade = colour(mp::readOnlyShade);
        s.border = Qt::transparent;
        s.focusBorder = Qt::transparent;
        s.errorBorder = colour(mp::formFieldError);
        s.labelPlacement = kit::FieldStyle::Label::Above;
        s.label = {.fontSize = 14, .color = colour(mp::lilac)};
        s.labelGap = 10;
        s.requiredMark = colour(mp::formFieldError);
        s.text = {.fontSize = 14, .color = colour(mp::white)};
        s.hint = colour(mp::hintOnField);
        s.hintLines = 1;
        s.errorLines = 0;  // the outline alone tells
    });
}
// The serial's four boxes: the same box without a label.
inline constexpr int serialGap = 10;

// ---- Section titles ("1. Payment channels") --------------------------------------------------
inline constexpr qreal titleSize = 18;
inline constexpr qreal titleLetterSpacing = 2;
inline QList<QColor> titleFill() { return my_palette::colours({my_palette::formTitleLight, my_palette::formTitleDeep}); }
inline constexpr qreal titleFillFrom = 0.6;  // the gradient's first stop, left to right

// ---- Payment-type and channel tiles ------------------------------------------------------------
inline constexpr int tileMaxEdge = 200;   // a tile is at most this wide, else a third of the window
inline constexpr int tileSpacing = 10;
inline constexpr qreal tileRadius = 10;
inline constexpr int typeTileShorter = 10;    // a type tile is this much lower than wide
inline constexpr int typePictureInset = 70;   // its picture is this much narrower than the tile
inline constexpr int channelTileTaller = 10;  // a channel tile is this much higher than wide
inline constexpr int channelPictureInset = 20;
inline constexpr int tilePictureGap = 10;
inline constexpr qreal tileTitleSize = 12;
inline constexpr int chosenFrameWidth = 6;
inline constexpr int badgeSize = 30;
inline constexpr qreal badgeTick = 16;
inline constexpr QRgb tileFill = my_palette::tile;
inline constexpr QRgb tileText = my_palette::tileText;
inline constexpr QRgb badge = my_palette::tickGreen;
inline constexpr QRgb tick = my_palette::white;
inline QList<QColor> chosenTileFrame() { return my_palette::chosenTileFrame(); }
inline constexpr int spinnerBox = 80;
inline constexpr int spinnerRadius = 20;

// ---- Buttons ------------------------------------------------------------------------------
inline constexpr qreal submitHeight = 35;
inline constexpr qreal submitWidth = 120;
inline constexpr qreal buttonTextSize = 14;

// ---- Card rows -----------------------------------------------------------------------------
inline constexpr int depositCardsHeight = 365;
inline constexpr int withdrawalCardsHeight = 260;
inline constexpr int cardFrameWidth = 3;
inline constexpr qreal cardFrameRadius = 13;
inline QList<QColor> chosenCardFrame() { return my_palette::chosenCardFrame(); }
inline QList<QColor> cardFill() { return my_palette::colours({my_palette::moneyCardTop, my_palette::moneyCardBottom}); }

// ---- The order dialog ---------------------------------------------------------------------
inline constexpr qreal orderDialogWidth = 500;
inline constexpr qreal orderHintSize = 14;
inline constexpr qreal checkHeight = 30;
inline constexpr qreal checkWidth = 70;

// ---- The add-bank card ----------------------------------------------------------------------
namespace add_bank {
inline constexpr int collapsedHeight = 40;
inline constexpr qreal collapsedRadius = 25;
inline constexpr int expandedHeight = 415;
inline constexpr qreal expandedRadius = 10;
inline constexpr int changeMs = 500;
inline constexpr qreal expandedOpacity = 0.3;
inline QList<QColor> fill() { return my_palette::colours({my_palette::addBankTop, my_palette::addBankMiddle, my_palette::addBankBottom}); }
inline constexpr int plusSize = 22;
inline constexpr qreal titleSize = 15;
inline constexpr int dropDownHeight = 42;
inline constexpr qreal buttonHeight = 35;
inline constexpr qreal buttonWidth = 80;
inline constexpr qreal buttonSpacing = 2;  // letters
inline constexpr int buttonGap = 20;       // between the two buttons
}  // namespace add_bank

// ---- The account binding tab ----------------------------------------------------------------
namespace binding {
inline constexpr int sectionIcon = 25;
inline constexpr qreal copyHeight = 35;
inline constexpr qreal copyWidth = 50;
inline constexpr qreal editHeight = 30;
inline constexpr qreal editWidth = 80;
inline constexpr qreal hintSize = 12;
inline constexpr QRgb hintFirst = my_palette::bindHintRed;
inline constexpr QRgb hintSecond = my_palette::lilac;
inline constexpr QRgb label = my_palette::lilac;
inline constexpr int othersClosed = 80;
inline constexpr int othersOpen = 650;
inline constexpr int othersMs = 500;
inline constexpr int dashHeight = 2;
inline constexpr int arrowSize = 25;
inline constexpr qreal saveWidth = 120;
}  // namespace binding

// ---- The turnover card on the withdrawal tab --------------------------------------------------
inline constexpr QRgb turnoverCard = my_palette::turnoverCard;

}  // namespace report_form_style
