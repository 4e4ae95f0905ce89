#pragma once
// Which page of a self-turning carousel is in view (the pop-up announcements, the banner
// sliders): one page at a time, after the last comes the first again, a turn every interval
// while the cycle runs, and a page the player swiped to waits a whole interval before the next
// turn. A carousel of one page or none never turns. The timer belongs to the cycle: nothing
// turns after it is gone.

#include "engine/clock.h"

#include <QObject>
#include <memory>

namespace kit {

class PageCycle : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultIntervalMs = 5000;

    explicit PageCycle(int count, int intervalMs = kDefaultIntervalMs,
                       engine::Clock& clock = engine::Clock::system(), QObject* parent = nullptr);
    ~PageCycle() override;

    int count() const { return count_; }
    // The page in view; 0 for an empty carousel.
    int current() const { return current_; }

    // A new set of pages: the first in view, the turns begin again when running.
    void setCount(int count);
    // Turns by itself from now on / no more.
    void start();
    void stop();
    bool running() const { return running_; }

    void next();
    void previous();
    // The page the player swiped to (wrapped into the pages).
    void show(int index);

signals:
    void currentChanged(int index);

private:
    void moveTo(int index);
    void restartTimer();

    int count_;
    int intervalMs_;
    int current_ = 0;
    bool running_ = false;
    std::unique_ptr<engine::ClockTimer> timer_;
};

}  // namespace kit
