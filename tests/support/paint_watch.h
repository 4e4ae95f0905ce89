#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace test_support {

// Calls `seen` at each paint of the widget it watches (install it as the widget's event filter).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void()> seen) : seen(std::move(seen)) {}
    std::function<void()> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace test_support
