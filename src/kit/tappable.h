#pragma once
// Any widget class given a tap: a release inside the widget runs the action, so a press that
// slides off before it is let go does nothing (the switch rows, the link labels, the app-bar
// pictures of every layout).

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
        : Base(std::forward<Args>(args)...), onTap_(std::move(onTap))
    {
        this->setCursor(Qt::PointingHandCursor);
    }

    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (this->rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace kit
