#pragma once
// The two screen-width questions that switch the layouts between their narrow and wide forms,
// and the column of floating site buttons of the category pages. "Screen" is the application
// window the context widget lives in, in logical pixels.

#include <QList>
#include <QtGlobal>

class QWidget;
struct SiteFloat;

namespace layout_util {

inline constexpr int bigScreenWidth = 500;   // launch the big-screen game address from here up
inline constexpr int wideLayoutWidth = 700;  // default and template-5 wide forms from here up

// The window width of the context, or of the application's navigator when there is no context.
int screenWidth(const QWidget* context);

bool isBiggerThanFive(const QWidget* context);
bool isLayWidBig(const QWidget* context);

inline bool isBiggerThanFive(int screenWidth) { return screenWidth >= bigScreenWidth; }
inline bool isLayWidBig(int screenWidth) { return screenWidth >= wideLayoutWidth; }

// A column, running downwards, of one SiteFloatWidget per float whose position is `position`
// and whose hall id is `hallId` or 0 (every hall), in list order; empty when none matches.
QWidget* buildSiteFloatWithCtx(qint64 position, qint64 hallId, const QList<SiteFloat>& floats,
                               QWidget* parent = nullptr);

}  // namespace layout_util
