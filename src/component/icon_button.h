#pragma once
// The kit's tappable drawing (kit::PaintedButton) with the default layout's ready faces: a picture
// of the assets, the grab handle of a sheet.

#include "kit/painted_button.h"

class IconButton : public kit::PaintedButton {
    Q_OBJECT
public:
    using kit::PaintedButton::PaintedButton;

    // A picture of the assets ("assets/...") filling the box, dimmed while held (the pages'
    // close buttons).
    static IconButton* picture(const QString& assetPath, QSize size, std::function<void()> onTap,
                               QWidget* parent = nullptr);
    // The grab handle of a sheet along the bottom edge: a short rounded bar in a box tall enough
    // for a finger.
    static IconButton* grabHandle(std::function<void()> onTap, QWidget* parent = nullptr);
};
