#pragma once
// The more button at the foot of the lobby's side panel: a small pop-up rising from the bottom
// with the entry to the day's leader board ("TOP 10"), which closes the pop-up and opens the
// rank dialog. Its word follows a switch of the language.

#include "kit/style.h"
#include "kit/tappable.h"

#include <QWidget>

namespace engine {
class Route;
}
namespace kit {
class OutlinedText;
}

class MyIndexMoreBtn : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    explicit MyIndexMoreBtn(QWidget* parent = nullptr);

    // Opens the pop-up; its handle.
    engine::Route* openDialog();
    QSize sizeHint() const override;
    // The style of its title.
    static kit::TextStyle titleStyle();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The word centred on the button, as high as it takes at the button's width.
    void placeLabel();

    kit::OutlinedText* label_;
};
