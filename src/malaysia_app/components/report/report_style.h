#pragma once
// Measures of the report centre, with its colours named from the layout's palette. The tabs,
// cards and painters of the report centre read these names instead of holding literals.

#include "malaysia_app/style/my_palette.h"

#include <QColor>
#include <QList>
#include <QRgb>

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

}  // namespace report_style
