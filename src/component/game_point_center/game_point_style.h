#pragma once
// Measures and colours of the default game point centre's pieces and pages (the section title,
// the labelled field, the gold button, the deposit forms and page), named from the layout's
// palette. The template-5 pages that reuse these pieces keep these values.

#include "component/game_point_center/point_panel.h"
#include "component/origin_palette.h"
#include "component/origin_style.h"
#include "kit/choice_tile.h"
#include "kit/style.h"

#include <QColor>
#include <QLinearGradient>
#include <QList>

namespace game_point_style {

inline QColor c(QRgb value) { return QColor::fromRgba(value); }

inline constexpr int sideInset = 15;   // titles and fields from the column's sides
inline constexpr int sectionGap = 10;  // between the parts of a form

// ---- Section title ("1. Payment channels") ---------------------------------------------------
inline constexpr qreal titleSize = 18;
inline constexpr qreal titleLetterSpacing = 2;

// ---- Labelled field: white box, black text, a red border while the entry is refused -----------
inline constexpr int fieldMargin = 5;  // the whole field, from every side
kit::FieldStyle field();

// ---- Gold button --------------------------------------------------------------------------------
inline constexpr int buttonWidth = 80;
inline constexpr qreal buttonTextSize = 14;
inline constexpr qreal buttonRadius = 5;
// A vertical gradient of `colors` (none: the five golds), or grey for a button that cannot be
// pressed.
kit::ButtonStyle button(int height, int width, qreal fontSize, QFont::Weight weight, qreal letterSpacing, qreal radius,
                        const QList<QColor>& colors);

// ---- Tiles of the payment types and channels ----------------------------------------------------
inline constexpr int tileMaxEdge = 200;
inline constexpr int tileShrink = 30;        // a third of the screen less this
inline constexpr int tileGap = 10;
inline constexpr int typePictureInset = 70;  // a type's picture is this much narrower than its tile
inline constexpr int channelInsetX = 15;     // a channel tile's content from its sides ...
inline constexpr int channelInsetY = 6;      // ... and from top and bottom
inline constexpr int channelMinContent = 38;
inline constexpr qreal channelTitleSize = 14;
// The edge of a tile for a screen of that width.
inline int tileEdge(int screenWidth) { return qMax(1, qMin(tileMaxEdge, screenWidth / 3 - tileShrink)); }
const kit::ChoiceTile::Look& typeTile();
const kit::ChoiceTile::Look& channelTile();
// The payment types as pills (the template-5 deposit page): only the title, gold all over when
// chosen, grey otherwise.
inline constexpr int pillHeight = 33;
inline constexpr int pillMinContent = 38;
const kit::ChoiceTile::Look& typePill();

// ---- Bank cards of the bank-transfer form ------------------------------------------------------
const kit::ChoiceFrame::Look& cardFrame();
inline constexpr int cardsHeight = 365;

// ---- Bonus box -----------------------------------------------------------------------------
inline constexpr qreal bonusBoxSize = 20;
inline constexpr qreal warningIconSize = 18;
inline constexpr const char* warningIcon = "assets/images/warning.svg";

// ---- The deposit page -----------------------------------------------------------------------
inline constexpr int panelMargin = 8;
inline constexpr qreal panelRadius = 15;
inline constexpr qreal panelBorder = 2;
QLinearGradient panelFill();
inline constexpr qreal nicknameSize = 22;
inline constexpr int dividerHeight = 3;
inline constexpr int spinnerSide = 40;
inline constexpr int submitHeight = 38;
inline constexpr qreal hintSize = 14;
QList<QColor> orderCard();
QList<QColor> copyButtons();

// ---- The wallet page ------------------------------------------------------------------------
namespace wallet {
inline constexpr int boxGap = 10;        // between the boxes, and around them
inline constexpr qreal boxRadius = 8;
inline constexpr int boxPadding = 12;
inline constexpr int summaryHeight = 99;
inline constexpr qreal titleSize = 14;
inline constexpr qreal smallSize = 10;   // the currency beside the title
inline constexpr qreal lineSize = 12;
inline constexpr qreal amountSize = 14;
inline constexpr int iconSize = 20;      // the wallet icon and the collect button
inline constexpr int collectIcon = 13;
inline constexpr qreal collectRadius = 4;
inline constexpr int shortcutWidth = 80;  // deposit and withdrawal
inline constexpr int shortcutIcon = 30;
inline constexpr qreal shortcutSize = 12;
inline constexpr qreal headingSize = 13;
inline constexpr int spinnerSide = 40;
inline constexpr int cardGap = 8;
inline constexpr qreal cardRadius = 6;
inline constexpr int logoSize = 30;
inline constexpr qreal logoRadius = 4;
inline constexpr qreal cardTitleSize = 12;
inline constexpr int cardTitleMin = 20;
inline constexpr qreal cardAmountSize = 13;
inline constexpr const char* walletIcon = "assets/images/wallet.png";
inline constexpr const char* collectPicture = "assets/images/refresh.svg";
inline constexpr const char* depositIcon = "assets/images/circled_w.svg";   // tinted black
inline constexpr const char* withdrawIcon = "assets/menu/withdraw_b.svg";   // tinted black
}  // namespace wallet

// ---- The game point centre hub --------------------------------------------------------------
namespace hub {
inline constexpr int sidePadding = 15;
inline constexpr int topPadding = 10;
inline constexpr int panelHeight = 100;
inline constexpr int panelInset = 20;   // the panel is the screen's width less twice this
inline constexpr qreal radius = 10;
inline constexpr int levelSize = 30;
inline constexpr int infoHeight = 60;
inline constexpr qreal nicknameSize = 18;
inline constexpr qreal amountSize = 20;
inline constexpr int gap = 8;           // between the cards, and their margin
inline constexpr int cardMargin = 5;
inline constexpr int pictureSize = 80;
inline constexpr qreal titleSize = 14;
QLinearGradient fill();
// The top panel and the cards: the gradient, a thin edge, the faint glow.
PointPanel::Look panel();
inline QString picture(const QString& key) { return QStringLiteral("assets/menu/game_center/") + key + QStringLiteral(".png"); }
}  // namespace hub

// ---- The transfer settings page (a dialog) ---------------------------------------------------
namespace set_trans {
inline constexpr int headerHeight = 100;
inline constexpr qreal headerSize = 20;
inline constexpr QSize fieldSize{130, 40};
inline constexpr qreal fieldRadius = 15;
inline constexpr QRgb fieldFill = origin_palette::transField;
inline constexpr int rowGap = 15;          // between the field and its button
inline constexpr QSize setAllSize{80, 28};
inline constexpr int cardWidth = 150;
inline constexpr int cardPadX = 3;
inline constexpr int cardPadY = 5;
inline constexpr int bottomSpace = 50;     // the save bar must not cover the last row
inline constexpr int barHeight = 40;
inline constexpr qreal barRadius = 30;     // its two lower corners
inline constexpr QSize saveSize{76, 28};
inline constexpr qreal buttonTextSize = 14;
inline constexpr int screenInsetX = 40;    // the dialog from the screen's sides ...
inline constexpr int screenInsetY = 24;    // ... and from its top and bottom
inline constexpr int maxWidth = 560;
}  // namespace set_trans

}  // namespace game_point_style
