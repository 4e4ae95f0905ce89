#pragma once
// A tappable drawing: a box of a fixed size whose face its owner paints (the pager's arrow boxes,
// the sheet's grab handle, a dialog's close cross). It takes no keyboard focus; a tap runs onTap.

#include <QAbstractButton>
#include <functional>

namespace kit {

class PaintedButton : public QAbstractButton {
    Q_OBJECT
public:
    // Paints the face on `box` (the whole button); `down` while it is held.
    using Paint = std::function<void(QPainter& painter, const QRectF& box, bool down)>;

    PaintedButton(QSize size, Paint paint, std::function<void()> onTap = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};

}  // namespace kit
