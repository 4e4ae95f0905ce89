#include "engine/after_paint.h"

#include <QEvent>
#include <QTimer>

namespace engine {

namespace {

// Lives as a child of the widget: it goes with it, and it ends itself once it has run.
class AfterPaint : public QObject {
public:
    AfterPaint(QWidget* widget, std::function<void()> run, std::chrono::milliseconds latest)
        : QObject(widget), run_(std::move(run))
    {
        widget->installEventFilter(this);
        QTimer::singleShot(latest, this, &AfterPaint::fire);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Once the paint event has been handled, i.e. the frame is drawn.
            QTimer::singleShot(0, this, &AfterPaint::fire);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fire()
    {
        if (!run_)
            return;
        const std::function<void()> run = std::exchange(run_, {});
        deleteLater();
        run();
    }

    std::function<void()> run_;
};

}  // namespace

void afterNextPaint(QWidget* widget, std::function<void()> run, std::chrono::milliseconds latest)
{
    if (!widget || !run)
        return;
    if (!widget->isVisible()) {
        QTimer::singleShot(0, widget, std::move(run));
        return;
    }
    new AfterPaint(widget, std::move(run), latest);
}

}  // namespace engine
