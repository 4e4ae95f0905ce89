/*
 * Implements the clock interfaces on Qt: a steady millisecond count from QElapsedTimer, and timers
 * that each wrap their own QTimer.
 */
#include "engine/clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace engine {

namespace {

class QtClockTimer : public ClockTimer {
public:
    explicit QtClockTimer(std::function<void()> onTimeout)
    {
        // The long waits (a minute and more) keep to the second, not to a 5 % window.
        timer_.setTimerType(Qt::PreciseTimer);
        // With the timer as context object, the connection ends when the timer is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(onTimeout));
    }
    void start(int ms) override
    {
        // Set at every start, since the same timer may have been repeating before.
        timer_.setSingleShot(true);
        timer_.start(ms);
    }
    void startRepeating(int ms) override
    {
        timer_.setSingleShot(false);
        timer_.start(ms);
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class SystemClock : public Clock {
public:
    // The count begins here, so nowMs() starts near zero at the first use of Clock::system().
    SystemClock() { elapsed_.start(); }
    qint64 nowMs() const override { return elapsed_.elapsed(); }
    std::unique_ptr<ClockTimer> makeTimer(std::function<void()> onTimeout) override
    {
        return std::make_unique<QtClockTimer>(std::move(onTimeout));
    }

private:
    QElapsedTimer elapsed_;
};

}  // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

}  // namespace engine
