#pragma once
// The two screen-width questions that switch the layouts between their narrow and wide forms.
// "Screen" is the application window the context widget lives in, in logical pixels. (The column
// of floating site buttons of the category pages is with its widget, component/sitefloat_widget.h.)

#include <QtGlobal>

class QWidget;

namespace layout_util {

inline constexpr int bigScreenWidth = 500;   // launch the big-screen game address from here up
inline constexpr int wideLayoutWidth = 700;  // default and template-5 wide forms from here up

// The window width of the context, or of the application's navigator when there is no context.
int screenWidth(const QWidget* context);
// Its height, likewise (the pages that keep a box at least half the screen high).
int screenHeight(const QWidget* context);

bool isBiggerThanFive(const QWidget* context);
bool isLayWidBig(const QWidget* context);

inline bool isBiggerThanFive(int screenWidth) { return screenWidth >= bigScreenWidth; }
inline bool isLayWidBig(int screenWidth) { return screenWidth >= wideLayoutWidth; }

}  // namespace layout_util
