#pragma once
// A clock whose time moves only when the test says so. advance() runs every timer that falls
// due on the way, in the order of their due times, with the clock showing each one's due time
// while it runs; timers started by a callback take part in the same advance.

#include "engine/clock.h"

#include <memory>
#include <optional>

namespace test_doubles {

class ManualClock : public engine::Clock {
public:
    ManualClock();
    ~ManualClock() override;

    qint64 nowMs() const override;
    std::unique_ptr<engine::ClockTimer> makeTimer(std::function<void()> onTimeout) override;

    void advance(qint64 ms);
    // Time until the earliest active timer is due; none when no timer runs.
    std::optional<qint64> nextDueIn() const;
    int activeTimers() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace test_doubles
