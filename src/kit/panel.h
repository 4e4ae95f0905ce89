#pragma once
// The panel under a floating dialog's content (the pop-up announcements): the layout's
// kit::PanelStyle painted behind whatever the panel holds, so a dialog is never read against the
// page it lies over. Its layout keeps the style's padding.

#include "kit/style.h"

#include <QWidget>

namespace kit {

class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(PanelStyle style, QWidget* parent = nullptr);
    const PanelStyle& look() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelStyle style_;
};

}  // namespace kit
