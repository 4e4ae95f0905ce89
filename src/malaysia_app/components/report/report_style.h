#pragma once
// Measures of the report centre, with its colours named from the layout's palette. The tabs,
// cards and painters of the report centre read these names instead of holding literals.

#include "malaysia_app/style/my_palette.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QRgb>
#include <QSize>

namespace report_style {

// ---- The dialog and its selector ---------------------------------------------------------
namespace dialog {
inline constexpr int minHeight = 600;
inline constexpr qreal cornerRadius = 5;
inline constexpr QRgb ground = my_palette::reportFrame;
inline constexpr const char* backgroundPath = "assets/brul/report/report_bg.png";
inline constexpr int backgroundHeight = 300;
inline constexpr int contentTop = 100;   // the tab's view starts this far below the top edge
inline constexpr int selectorTop = 40;
inline constexpr int selectorWidth = 270;
inline constexpr int headHeight = 40;
inline constexpr int rowHeight = 40;
inline constexpr qreal selectorRadius = 7;
inline constexpr int arrowSize = 12;
inline constexpr int arrowRightInset = 14;
inline constexpr int titleSideInset = 26;  // keeps a long title clear of the arrow
inline constexpr qreal titleSize = 16;
inline constexpr qreal titleLetterSpacing = 4;
inline constexpr int foldMs = 400;
inline constexpr int headOpenMs = 100;   // the head's lower corners square off as the list opens
inline constexpr int headCloseMs = 800;  // and round again as it closes
inline constexpr qreal rowLineWidth = 1;
inline constexpr QRgb rowLine = my_palette::selectorLine;
inline QList<QColor> selectorFill() { return my_palette::colours({my_palette::selectorTop, my_palette::selectorBottom}); }
inline QList<QColor> titleFill() { return my_palette::goldTitleFill(); }
inline QList<QColor> titleOutline() { return my_palette::brownOutline(); }
inline QList<QColor> arrowFill() { return my_palette::goldArrow(); }
inline QList<QColor> dotsFill() { return my_palette::goldDots(); }
}  // namespace dialog

// ---- Wallet tab ---------------------------------------------------------------------------
namespace wallet {
inline constexpr int height = 500;          // the tab's column, inside its margin
inline constexpr int margin = 20;
inline constexpr qreal cardRadius = 10;
inline constexpr QMargins cardPadding{16, 12, 16, 12};
inline QList<QColor> cardFill() { return my_palette::colours({my_palette::walletCardTop, my_palette::walletCardBottom}); }
inline constexpr qreal titleSize = 16;
inline constexpr qreal currencySize = 12;
inline constexpr qreal totalSize = 28;
inline constexpr QRgb text = my_palette::white;
inline constexpr int collectSide = 25;
inline constexpr int collectIcon = 17;
inline constexpr int collectSpinner = 14;
inline constexpr QRgb collectFill = my_palette::goldDeep;
inline constexpr QRgb collectMark = my_palette::inkPurple;
inline constexpr const char* collectIconPath = "assets/images/refresh.svg";
inline constexpr int rowGap = 8;           // around the dashed lines of the card
inline constexpr int balanceIcon = 23;
inline constexpr qreal balanceSize = 15;
inline constexpr const char* mainIconPath = "assets/brul/report/report_wallet_money.png";
inline constexpr const char* gameIconPath = "assets/brul/report/report_wallet_game.png";
inline constexpr QRgb dashes = my_palette::dashedLine;
inline constexpr int listTop = 12;          // between the card and the provider list
inline constexpr int loadingSpinner = 80;
inline constexpr qreal loadingStroke = 5;
inline constexpr int providerRow = 40;
inline constexpr int providerLogo = 30;
inline constexpr int providerGap = 10;
inline constexpr qreal providerSize = 14;
inline constexpr QRgb providerFill = my_palette::walletRow;
}  // namespace wallet

// ---- Activity tab ---------------------------------------------------------------------------
namespace activity {
inline constexpr QMargins padding{12, 10, 12, 20};
inline constexpr qreal recordsWidth = 120;   // the gold button of the player's records
inline constexpr qreal recordsHeight = 35;
inline constexpr qreal recordsTextSize = 14;
inline constexpr int gridTop = 10;
inline constexpr int tileMaxWidth = 300;
inline constexpr qreal tileAspect = 0.6;     // width over height
inline constexpr int tileSpacing = 10;
inline constexpr QRgb buttonBox = my_palette::promoButton;
}  // namespace activity

namespace promotion_detail {
inline constexpr qreal titleSize = 18;
inline constexpr qreal textSize = 14;
inline constexpr QRgb text = my_palette::white;
inline constexpr int gap = 10;
inline constexpr QRgb contentBox = my_palette::boxFill;
inline constexpr qreal contentRadius = 10;
inline constexpr int contentPadding = 12;
inline constexpr qreal buttonWidth = 100;
inline constexpr qreal buttonHeight = 40;
inline constexpr qreal buttonTextSize = 14;
}  // namespace promotion_detail

namespace activity_records {
inline constexpr qreal minHeightShare = 2.0 / 3.0;  // of the window's height
inline constexpr int spacing = 6;
}  // namespace activity_records

// ---- Record tabs (inquiry, transactions, bets) ---------------------------------------------
namespace record {
inline constexpr int height = 500;
inline constexpr qreal radius = 10;
inline QList<QColor> frameFill() { return my_palette::colours({my_palette::recordFrameTop, my_palette::recordFrameBottom}); }
inline constexpr QMargins padding{0, 12, 0, 0};
inline constexpr QMargins headerPadding{16, 0, 16, 10};
inline constexpr int bottomGap = 10;
inline constexpr qreal selectorTextSize = 14;
inline constexpr QRgb selectorText = my_palette::white;
inline constexpr QRgb selectorGreyed = my_palette::selectorGrey;
inline constexpr QSize arrow{9, 6};
inline constexpr int arrowGap = 6;
inline constexpr int selectorHeight = 30;
inline constexpr QRgb accent = my_palette::recordAccent;
inline constexpr QMargins chipsPadding{16, 4, 16, 4};
inline constexpr int chipGap = 10;
inline constexpr QSize applySize{80, 26};
inline constexpr qreal applyTextSize = 13;
inline constexpr QMargins listPadding{20, 5, 20, 5};
inline constexpr QRgb separator = my_palette::recordSeparator;
inline constexpr qreal separatorHeight = 1.5;
inline constexpr int warningMs = 300;
inline constexpr int timeDisabledMs = 600;
inline constexpr int copiedMs = 500;
}  // namespace record

// ---- Record cards ---------------------------------------------------------------------------
namespace record_card {
inline constexpr qreal textSize = 12;
inline constexpr qreal lineHeight = 1.2;
inline constexpr QRgb text = my_palette::white;
inline constexpr QRgb rowGround = my_palette::recordRow;
inline constexpr qreal rowRadius = 6;
// The order card of the inquiry.
inline constexpr QRgb orderGround = my_palette::orderCard;
inline constexpr QRgb orderInk = my_palette::orderInk;
inline constexpr QRgb orderStrip = my_palette::orderStrip;
inline constexpr QRgb grey = my_palette::recordGrey;
inline constexpr qreal orderRadius = 8;
inline constexpr QMargins orderPadding{12, 10, 12, 10};
inline constexpr int stripHeight = 22;
inline constexpr qreal orderNumberSize = 16;
inline constexpr int copyIcon = 20;
inline constexpr qreal actualSize = 16;
inline constexpr qreal statusSize = 18;
inline constexpr int successStrip = 20;
inline constexpr qreal statusOutline = 2;
// The transaction card: 100 high, its lines spread evenly.
inline constexpr int tradeHeight = 100;
// The bet card: a column 100 high beside the win/loss, then the status row.
inline constexpr int betColumn = 100;
inline constexpr int betPadding = 6;
inline constexpr qreal winLostSize = 20;
}  // namespace record_card

}  // namespace report_style
