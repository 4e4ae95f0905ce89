#pragma once
// Measures and fixed colours of the Malaysia lobby: the hall bar, the side panel with the provider
// bar, the game grid and the platform cards, the search page, the slides, the more button, the
// jackpot ticker, the leader board and the announcements. Themed colours and pictures come from
// ThemeManager; the kit's grid takes its look from gridStyle() and platformCardStyle().

#include "kit/list_style.h"
#include "malaysia_app/style/my_palette.h"

#include <QRgb>
#include <QtGlobal>

namespace lobby_style {

// The game grid (tiles) and the platform list (cards) of the lobby and the search page.
const kit::GameGridStyle& gridStyle();
const kit::GameGridStyle& platformCardStyle();

namespace hall_bar {
inline constexpr int height = 64;
inline constexpr int pictureTop = 3;
inline constexpr int pictureHeight = 38;
inline constexpr int labelSize = 11;
inline constexpr int labelBottom = 3;   // between the label and the bar's foot
inline constexpr int labelInset = 2;    // left and right of the label in its tab
inline constexpr qreal cornerRadius = 10;  // the outer bottom corner of the first or last tab
inline constexpr qreal glowBlur = 8;
inline constexpr int glowAlpha = 150;   // of the highlight behind the chosen tab
inline constexpr QRgb labelOutline = my_palette::tabLabelOutline;
}  // namespace hall_bar

namespace side {
inline constexpr int width = 55;
inline constexpr int buttonHeight = 48;
inline constexpr int buttonPicture = 30;
inline constexpr int gap = 5;
inline constexpr int columnPadding = 4;  // inside the button column's box
inline constexpr int moreHeight = 26;
}  // namespace side

namespace maker {
inline constexpr int entryHeight = 50;
inline constexpr int inset = 5;
inline constexpr qreal innerBorder = 2;
inline constexpr qreal radius = 4;
inline constexpr int pondHeight = 46;
inline constexpr int pondTextSize = 11;
inline constexpr int gap = 4;  // between entries
inline constexpr QRgb pondText = my_palette::pondText;
inline constexpr QRgb pondTextSelected = my_palette::pondTextSelected;
}  // namespace maker

namespace grid {
inline constexpr int rowSpacing = 10;
inline constexpr int picture = 128;
inline constexpr int pictureInset = 12;
}  // namespace grid

namespace cards {
inline constexpr int padding = 10;
inline constexpr int gap = 15;
inline constexpr int minHeight = 160;
inline constexpr int maxHeight = 250;
inline constexpr qreal radius = 10;
inline constexpr int titleSize = 16;
}  // namespace cards

namespace search {
inline constexpr int barHeight = 48;
inline constexpr int barPadding = 8;
inline constexpr int backSize = 34;
inline constexpr int buttonWidth = 48;
inline constexpr int buttonHeight = 34;
inline constexpr qreal buttonRadius = 6;
inline constexpr int fieldHeight = 34;
inline constexpr int orLineHeight = 24;
inline constexpr int orTextSize = 14;
inline constexpr int chipHeight = 28;
inline constexpr int chipPadding = 12;
inline constexpr int chipGap = 8;
inline constexpr int chipTextSize = 13;
inline constexpr qreal chipBorder = 1;
inline constexpr int chipsPadding = 10;
inline constexpr QRgb line = my_palette::chipBorder;
inline constexpr QRgb chipOutline = my_palette::chipBorder;
inline constexpr QRgb chipFill = my_palette::chipFill;
}  // namespace search

namespace slider {
inline constexpr int maxHeight = 650;
inline constexpr int dotColumn = 20;
inline constexpr int dot = 8;
inline constexpr int dotGap = 6;
inline constexpr int bottomGap = 10;
inline constexpr int autoPlayMs = 5000;
inline constexpr int transitionMs = 800;
inline constexpr QRgb dotCurrent = my_palette::dotCurrent;
inline constexpr QRgb dotOther = my_palette::dotOther;
}  // namespace slider

namespace more {
inline constexpr int popLeft = 2;
inline constexpr int popBottom = 55;
inline constexpr int titleSize = 12;
inline constexpr int rankWidth = 110;
inline constexpr int rankHeight = 90;
inline constexpr int rankIcon = 48;
inline constexpr int rankTextSize = 16;
inline constexpr int boxPadding = 8;
}  // namespace more

namespace launch {
inline constexpr int hintSize = 20;
inline constexpr int pictureGap = 10;
inline constexpr int buttonsGap = 30;
inline constexpr int buttonWidth = 130;
inline constexpr int buttonHeight = 30;
inline constexpr int buttonTextSize = 14;
inline constexpr int trailingGap = 10;
inline constexpr int dialogWidth = 360;
inline constexpr QRgb hint = my_palette::hintOnDark;
}  // namespace launch

namespace ticker {
inline constexpr int logoHeight = 35;
inline constexpr int gap = 5;
inline constexpr int figureWidth = 100;
inline constexpr int figureHeight = 25;
inline constexpr int figureMaxWidth = 500;
inline constexpr int textSize = 22;
inline constexpr int leastTextSize = 10;  // a long figure is written smaller, never below this
inline constexpr qreal endShare = 0.1;    // of the width at each end, kept clear of the picture's ornaments
inline constexpr qreal lineHeight = 1.2;
inline constexpr qreal strokeWidth = 3.5;
inline constexpr qreal shadowOffset = 2;
inline constexpr qreal shadowBlur = 6;
inline constexpr const char* family = "NeutraText";
inline constexpr QRgb fill = my_palette::jackpotFill;
inline constexpr QRgb outline = my_palette::jackpotOutline;
inline constexpr QRgb shadow = my_palette::black;
}  // namespace ticker

namespace rank {
inline constexpr int width = 400;
inline constexpr int bandHeight = 40;
inline constexpr int bandTextSize = 16;
inline constexpr int tabHeight = 34;
inline constexpr int tabPadding = 10;
inline constexpr int tabGap = 6;
inline constexpr qreal tabRadius = 6;
inline constexpr int iconWidth = 22;
inline constexpr int iconHeight = 20;
inline constexpr int tabTextSize = 13;
inline constexpr int rowHeight = 40;
inline constexpr int rowPadding = 10;
inline constexpr int medal = 30;
inline constexpr int medalGap = 10;
inline constexpr int nameSize = 14;
inline constexpr int numberSize = 13;
inline constexpr int sectionGap = 8;
inline constexpr const char* numberFamily = "Moul";
inline constexpr QRgb row = my_palette::rankRow;
inline constexpr QRgb rowAlternate = my_palette::rankRowAlternate;
inline constexpr QRgb tab = my_palette::rankTab;
inline constexpr QRgb tabSelected = my_palette::rankTabSelected;
inline constexpr QRgb payout = my_palette::amountFill;
// A line with its date: the name over the date.
inline constexpr int datedRowHeight = 48;
inline constexpr int dateSize = 11;
inline constexpr QRgb date = my_palette::lilac;
// The detail view: a bare panel along the bottom edge, as wide as the dialog at most, this share
// of the window high (its lines scroll).
inline constexpr qreal detailHeightShare = 0.75;
inline constexpr int detailPadding = 10;
inline constexpr qreal detailRadius = 8;
inline constexpr qreal detailBorder = 2;
}  // namespace rank

namespace notice {
inline constexpr int dialogWidth = 400;
inline constexpr int boxHeight = 452;
inline constexpr int emptySlots = 8;  // the column shows at least this many rows
inline constexpr qreal panelWidthShare = 214.0 / 370.0;  // width : height of the panel
inline constexpr int columnWidth = 118;
inline constexpr int buttonHeight = 50;
inline constexpr int buttonGap = 8;
inline constexpr int buttonTextSize = 12;
inline constexpr int buttonPadding = 8;
inline constexpr qreal buttonRadius = 6;
inline constexpr int typeWidth = 55;
inline constexpr int typeHeight = 18;
inline constexpr int typeTextSize = 10;
inline constexpr int typeRise = 6;  // how far the type label stands above its button
inline constexpr int panelPadding = 12;
inline constexpr qreal panelRadius = 8;
inline constexpr int titleSize = 16;
inline constexpr int textSize = 13;
inline constexpr int lineGap = 8;
inline constexpr int spinner = 32;
inline constexpr qreal spinnerStroke = 3;
inline constexpr QRgb button = my_palette::noticeButton;
inline constexpr QRgb buttonEdge = my_palette::noticeButtonEdge;
inline constexpr QRgb slot = my_palette::noticeSlot;
inline constexpr QRgb panel = my_palette::noticePanel;
inline constexpr QRgb line = my_palette::noticeLine;
}  // namespace notice

}  // namespace lobby_style
