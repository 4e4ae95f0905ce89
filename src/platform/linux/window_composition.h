#pragma once
// Qt flushes a top-level window through OpenGL composition (its RHI) from the moment a widget
// that draws into a texture is put in it, as the web view's page does, and keeps doing so after
// that widget has gone: every later repaint of the window then uploads the window's picture and
// composes it with OpenGL, in software where there is no GPU (Mesa's llvmpipe, with its own
// threads): most of a processor for a home page whose pictures move. Qt never gives the plain
// flushing back by itself; the web view does it here when it goes.
//
// Only on X, where the window's plain flushing draws into the same X window the composition drew
// into, and where it has been measured and looked at; elsewhere the window keeps Qt's way. Only
// with the Qt version it was written for, too, whose private widget data it writes: built for
// another, it leaves every window as Qt has it (and the build warns); built for it but run on
// another (a system's later Qt loads under the same library names), it does the same and says
// so once in the log.

#include <string_view>

class QWidget;

namespace platform::desktop {

// Gives `window` (a top-level) its plain flushing back when none of its widgets draws into a
// texture any more and nothing makes every window compose (QT_WIDGETS_RHI), and takes back Qt's
// marks of such widgets, so that a part of the window uncovered later is drawn. The native
// window is kept as it is, an OpenGL one: re-making it would blink, and the next widget that
// draws into a texture switches the composition on again without re-making it. Nothing happens
// while the window is being destroyed.
void dropUnusedComposition(QWidget* window);

// Whether this build, on the Qt it runs on, gives the plain flushing back at all: false when it
// was built for, or runs on, a Qt version other than the one it was written for.
bool compositionIsDropped();

// Whether Qt's private widget data may be written, by the Qt version the build was compiled
// against and the one the program has loaded: only when both are the version it was written for,
// exactly.
bool privateFieldsFit(std::string_view builtWith, std::string_view runningOn);

}  // namespace platform::desktop
