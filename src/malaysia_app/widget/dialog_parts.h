#pragma once
// Pieces the kit's frames share: the panel in the common look, the round close
// button, the padded scrolling body, and the lookup of the route a frame lives
// in (so a frame closes its own route, never whatever lies on top).

#include "malaysia_app/style/my_paint.h"

#include <QAbstractButton>
#include <QMarginsF>
#include <QScrollArea>
#include <QWidget>
#include <functional>

namespace engine {
class Route;
}

namespace my_dialog {

// The route whose content holds `widget`, on the navigator that holds it.
engine::Route* routeOf(const QWidget* widget);
// Closes the route that holds `widget`; false when it is in none.
bool closeRouteOf(const QWidget* widget, const QVariant& result = {});

// A dark rounded panel with the gradient border of the kit. Its glow reaches
// beyond its edges, so the frame that holds it paints that (paintShadow).
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(qreal radius, qreal borderWidth, QWidget* parent = nullptr);
    // Paints the glow of this panel on the frame's painter (frame coordinates).
    void paintShadow(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    qreal m_radius;
    qreal m_borderWidth;
    my_paint::PanelShadow m_shadow;
};

// The round close button of the titled and square frames.
class CloseButton : public QAbstractButton {
    Q_OBJECT
public:
    CloseButton(const QColor& markColor, qreal markSize, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_mark;
    qreal m_markSize;
};

// A vertically scrolling area without a frame of its own, holding the content
// with padding around it, as wide as the area.
class ScrollBody : public QScrollArea {
    Q_OBJECT
public:
    ScrollBody(QWidget* content, const QMarginsF& padding, QWidget* parent = nullptr);
    QWidget* content() const { return m_content; }
    // Height the body wants at the given width, padding included.
    int wantedHeight(int width) const;
    // Width the content asks for, padding included; -1 when it wants all there is.
    int wantedWidth() const;

signals:
    // The content asked for another size; the frame fits its panel again.
    void contentResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_content;
    QMarginsF m_padding;
};

// What the square and the titled frame share: the child in a scrolling body on the frame's panel,
// and the close button. The frame fits its panel again whenever it is resized or the child asks
// for another size; each frame makes its own parts and places them (relayout).
class Frame : public QWidget {
    Q_OBJECT
public:
    QWidget* child() const { return m_child; }
    ScrollBody* body() const { return m_body; }
    CloseButton* closeButton() const { return m_close; }

    // A frame fills the route it stands in: the phone's window.
    QSize sizeHint() const override;

protected:
    Frame(QWidget* child, QWidget* parent);

    // Takes the body the frame has made, and fits again when its content asks for another size.
    void setBody(ScrollBody* body);
    virtual void relayout() = 0;

    // The height a dialog area may take in the frame, `inset` from its edges, for an area that
    // wants `wanted` and may take `largest`: the room below the home page's bar when the area
    // fits there, or when it would scroll even in the whole window; the whole window when only
    // that shows it whole. And where an area of `areaHeight` stands: in the middle of the window,
    // unless that would lay an area the room below the bar holds over the bar. A tall dialog
    // laid over the bar cut its log-in button in two under the dialog's edge and close control.
    qreal roomHeight(qreal inset, qreal wanted, qreal largest) const;
    qreal areaTop(qreal inset, qreal areaHeight) const;

    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent* e) override;

    QWidget* m_child;
    ScrollBody* m_body = nullptr;
    CloseButton* m_close = nullptr;
};

// A press outside the panel is a tap on the barrier: this is where frames tell
// the navigator which of their pixels belong to the dialog.
QMargins toMargins(const QMarginsF& m);

}  // namespace my_dialog
