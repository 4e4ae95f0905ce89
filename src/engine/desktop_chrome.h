#pragma once
// The system chrome of the Linux desktop. A desktop window has no device to turn: its
// orientation is its shape (taller than wide: portrait; wider than tall: landscape; a square one
// is either). When the allowed orientations no longer hold a window's shape the window is turned:
// its width and height swapped, and moved back inside its screen when that takes it past an
// edge. While they hold it, nothing moves. A full-screen or maximised window is the desktop's to
// size and is left as it is. The application's windows are its visible top-level windows
// (popups, tool tips and dialog windows are not turned).
//
// There is no navigation bar to colour: the colour is kept so that it can be read, nothing is
// drawn.

#include "engine/system_chrome.h"

#include <optional>

class QWidget;

namespace engine {

class DesktopChrome : public SystemChrome {
public:
    void setPreferredOrientations(const Orientations& orientations) override;
    void setNavigationBarColor(const QColor& color) override { navigationBarColor_ = color; }

    const Orientations& preferredOrientations() const { return orientations_; }
    std::optional<QColor> navigationBarColor() const { return navigationBarColor_; }

    // Turns `window` when `allowed` does not hold its shape; answers whether it did.
    static bool fitWindow(QWidget* window, const Orientations& allowed);

private:
    Orientations orientations_;
    std::optional<QColor> navigationBarColor_;
};

}  // namespace engine
