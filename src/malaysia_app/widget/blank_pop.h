#pragma once
// A bare layer over the whole route: it draws nothing of its own, and a tap
// anywhere outside its content closes the route. The creator says where the
// content sits (the pop menu hangs under the menu icon, the lobby's more-menu
// sits above the bottom edge).

#include <QWidget>
#include <functional>

class BlankPop : public QWidget {
    Q_OBJECT
public:
    // Where the content goes, given the layer's size and the content's size hint.
    using Placer = std::function<QRect(const QSize& layer, const QSize& content)>;

    explicit BlankPop(QWidget* child, Placer placer = {}, QWidget* parent = nullptr);

    // Placers for the usual cases: pinned to a corner or edge with margins, or centred.
    static Placer anchored(Qt::Alignment alignment, const QMargins& margins = {});

    QWidget* child() const { return m_child; }
    QSize sizeHint() const override { return QSize(390, 844); }

protected:
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* m_child;
    Placer m_placer;
    bool m_pressed = false;
};
