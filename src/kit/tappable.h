#pragma once
// Any widget class given a tap: a release of the primary button inside the widget runs the action,
// so a press that slides off before it is let go does nothing (the switch rows, the link labels,
// the app-bar pictures, the cards and tabs of every layout). A widget whose users connect to a
// signal passes an action that emits it.
//
// A press goes on to the widgets under it, as over a plain picture (the page behind may put the
// keyboard away); a control that keeps its presses to itself says so with setTakesPresses(), so
// the dialog it sits in keeps the keyboard up. A widget made of several targets (a strip of tabs,
// a month of days) is told where the press began and where it was let go (setOnTapAt()).

#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <utility>

namespace kit {

template <typename Base>
class Tappable : public Base {
public:
    template <typename... Args>
    explicit Tappable(std::function<void()> onTap, Args&&... args)
        : Base(std::forward<Args>(args)...)
    {
        setOnTap(std::move(onTap));
        this->setCursor(Qt::PointingHandCursor);
    }

    void setOnTap(std::function<void()> onTap)
    {
        onTap_ = onTap ? [onTap = std::move(onTap)](QPoint, QPoint) { onTap(); } : TapAt();
    }
    // Both points in the widget's own coordinates.
    void setOnTapAt(std::function<void(QPoint pressedAt, QPoint releasedAt)> onTap) { onTap_ = std::move(onTap); }
    void setTakesPresses(bool takes) { takesPresses_ = takes; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            pressedAt_ = event->position().toPoint();
        if (takesPresses_)
            event->accept();
        else
            Base::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint at = event->position().toPoint();
        if (this->rect().contains(at) && onTap_)
            onTap_(pressedAt_, at);  // last: the action may close the widget's page
    }

private:
    using TapAt = std::function<void(QPoint, QPoint)>;
    TapAt onTap_;
    QPoint pressedAt_;
    bool takesPresses_ = false;
};

}  // namespace kit
