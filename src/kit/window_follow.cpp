/*
 * Runs a callback when a widget is shown and when its current window is resized, through one event
 * filter installed on both. The filter is a child of the widget, so it is destroyed with it.
 */
#include "kit/window_follow.h"

#include <QEvent>
#include <QWidget>

namespace kit {

namespace {

class WindowFollow : public QObject {
public:
    WindowFollow(QWidget* widget, std::function<void()> follow)
        : QObject(widget), widget_(widget), follow_(std::move(follow))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == widget_) {
            // The widget may have moved to another window since it was last shown.
            QWidget* window = widget_->window();
            window->removeEventFilter(this);
            window->installEventFilter(this);
            follow_();
        } else if (event->type() == QEvent::Resize && watched == widget_->window()) {
            // A window the widget has left may still report resizes here; the comparison with the
            // current window drops them.
            follow_();
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> follow_;
};

}  // namespace

void followWindowSize(QWidget* widget, std::function<void()> follow)
{
    new WindowFollow(widget, std::move(follow));
}

}  // namespace kit
