#pragma once
// A drop-down choice of the default layout (the settings drawer's language and theme lists): a
// rounded box showing the current entry and a small arrow; a tap opens the entries in the kit's
// picker (a list in the layout's dialog, kit::pickChoice). A tap on an entry closes the list and
// tells the owner which one was chosen (also the current one); a tap beside the list closes it
// without a choice. The entries are drawn by the owner, in the ink of where they are drawn.

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <functional>

namespace engine {
class Route;
}

class DropDownPicker : public QAbstractButton {
    Q_OBJECT
public:
    // Draws entry `index` into `box` (a flag, a swatch, the texts in `ink`).
    using PaintEntry = std::function<void(QPainter& painter, const QRectF& box, int index, const QColor& ink)>;

    struct Look {
        QSize size;           // the box
        QColor boxFill;       // the box's ground (a rounded pill)
        QColor ink = Qt::white;  // the box's entry and arrow
    };

    DropDownPicker(int count, PaintEntry paint, Look look, std::function<void(int index)> onChoose,
                   QWidget* parent = nullptr);

    int count() const { return count_; }
    // The entry the box shows; -1 for none.
    int current() const { return current_; }
    void setCurrent(int index);
    void setBoxFill(const QColor& fill);

    // Opens the list (the box's tap); nullptr without a navigator.
    engine::Route* open();
    // The list while it is open.
    QWidget* menu() const;
    // A tap on entry `index` of the open list.
    void choose(int index);

    QSize sizeHint() const override { return look_.size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int count_;
    PaintEntry paint_;
    Look look_;
    std::function<void(int)> onChoose_;
    int current_ = -1;
    QPointer<engine::Route> route_;
};
