#pragma once
// The time the test's own event loop had to run, counted in ticks of a timer of that loop: the
// clock to hold a "within its deadline" bound to on a busy machine.
//
// The wall clock fails such a bound whenever the machine leaves the process waiting: every wait
// of the process (the deadline under test among them) stretches alike, and the stall is counted
// on top. The ticks do not count a stall: a precise timer never fires early, and one that fires
// late does not catch up (its next tick is an interval after the late one), so the count times
// the interval never exceeds the wall time, and falls short of it by what the stalls took. A wait
// the code under test adds (a deadline that fires late, a request given a deadline of its own)
// passes while the loop runs idle, and counts whole.

#include <QObject>
#include <QTimer>
#include <chrono>

namespace test_support {

class LoopClock : public QObject {
public:
    explicit LoopClock(std::chrono::milliseconds tick = std::chrono::milliseconds(10)) : tick_(tick)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { ++ticks_; });
        timer_.start(tick_);
    }

    // The milliseconds the loop ran since the clock was made (at most the wall clock's).
    qint64 elapsed() const { return ticks_ * tick_.count(); }

private:
    std::chrono::milliseconds tick_;
    QTimer timer_;
    qint64 ticks_ = 0;
};

}  // namespace test_support
