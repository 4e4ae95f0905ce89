#pragma once
// A label that runs an action when tapped: a release inside it, so a press that slides off
// before it is let go does nothing.

#include <QLabel>
#include <QMouseEvent>
#include <functional>

class TapLabel : public QLabel {
public:
    explicit TapLabel(std::function<void()> onTap, QWidget* parent = nullptr)
        : QLabel(parent), onTap_(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};
