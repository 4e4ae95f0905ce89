#pragma once
// A tappable drawing: a box of a fixed size whose face its owner paints (the pager's arrow boxes,
// the sheet's grab handle, a dialog's close cross). It takes no keyboard focus; a tap runs onTap.

#include <QAbstractButton>
#include <functional>

class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    // Paints the face on `box` (the whole button); `down` while it is held.
    using Paint = std::function<void(QPainter& painter, const QRectF& box, bool down)>;

    IconButton(QSize size, Paint paint, std::function<void()> onTap = {}, QWidget* parent = nullptr);

    // A picture of the assets ("assets/...") filling the box, dimmed while held (the pages'
    // close buttons).
    static IconButton* picture(const QString& assetPath, QSize size, std::function<void()> onTap,
                               QWidget* parent = nullptr);
    // The grab handle of a sheet along the bottom edge: a short rounded bar in a box tall enough
    // for a finger.
    static IconButton* grabHandle(std::function<void()> onTap, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};
