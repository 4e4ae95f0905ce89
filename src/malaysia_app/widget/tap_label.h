#pragma once
// Widgets that run an action when tapped: a release inside them, so a press that slides off
// before it is let go does nothing. Tappable<W> gives any widget class the tap; TapLabel is the
// label that the log-in link, the member card and the app-bar icons use.

#include <QLabel>
#include <QMouseEvent>
#include <functional>
#include <utility>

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

class TapLabel : public Tappable<QLabel> {
public:
    explicit TapLabel(std::function<void()> onTap, QWidget* parent = nullptr) : Tappable<QLabel>(std::move(onTap), parent) {}
};
