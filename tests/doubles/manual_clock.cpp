/*
 * Simulated time for tests: no real waiting, just a counter that advance() moves. The clock and
 * its timers share one State, where each timer lists itself on construction and delists itself on
 * destruction. Starting a timer only stamps it with a due time and a sequence number; advance()
 * then keeps picking the earliest active timer and firing it until none is due by the target.
 */
#include "doubles/manual_clock.h"

#include <algorithm>
#include <vector>

namespace test_doubles {

namespace {
class ManualTimer;
}

// Held by shared_ptr from the clock and from each timer, so a timer that outlives the clock can
// still delist itself. The timers pointers own nothing.
struct ManualClock::State {
    qint64 now = 0;
    qint64 nextSequence = 0;
    std::vector<ManualTimer*> timers;
};

namespace {

class ManualTimer : public engine::ClockTimer {
public:
    ManualTimer(std::shared_ptr<ManualClock::State> state, std::function<void()> onTimeout)
        : state_(std::move(state)), onTimeout_(std::move(onTimeout))
    {
        state_->timers.push_back(this);
    }
    ~ManualTimer() override { std::erase(state_->timers, this); }

    void start(int ms) override { arm(ms, false); }
    void startRepeating(int ms) override { arm(ms, true); }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

    qint64 due() const { return due_; }
    qint64 sequence() const { return sequence_; }

    void fire()
    {
        // State is settled before the callback runs, so a stop() or start() made inside it has the
        // last word. Counting from due_ avoids drift: startRepeating(100) at 0, then advance(250),
        // fires at 100 and 200 and leaves 50 to go.
        if (repeating_) {
            due_ += std::max(interval_, 1);  // a zero interval would never let time move on
            sequence_ = state_->nextSequence++;
        } else {
            active_ = false;
        }
        std::function<void()> callback = onTimeout_;  // the callback may destroy this timer
        callback();
    }

private:
    void arm(int ms, bool repeating)
    {
        interval_ = std::max(ms, 0);
        repeating_ = repeating;
        due_ = state_->now + interval_;
        sequence_ = state_->nextSequence++;
        active_ = true;
    }

    std::shared_ptr<ManualClock::State> state_;
    std::function<void()> onTimeout_;
    qint64 due_ = 0;
    qint64 sequence_ = 0;
    int interval_ = 0;
    bool repeating_ = false;
    bool active_ = false;
};

ManualTimer* earliest(const ManualClock::State& state)
{
    ManualTimer* best = nullptr;
    for (ManualTimer* t : state.timers) {
        if (!t->isActive())
            continue;
        // Equal due times go by arming order; a repeating timer takes a new number at each firing
        // and so queues behind its peers.
        if (!best || t->due() < best->due() || (t->due() == best->due() && t->sequence() < best->sequence()))
            best = t;
    }
    return best;
}

}  // namespace

ManualClock::ManualClock() : state_(std::make_shared<State>()) {}
ManualClock::~ManualClock() = default;

qint64 ManualClock::nowMs() const
{
    return state_->now;
}

std::unique_ptr<engine::ClockTimer> ManualClock::makeTimer(std::function<void()> onTimeout)
{
    return std::make_unique<ManualTimer>(state_, std::move(onTimeout));
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = state_->now + std::max<qint64>(ms, 0);
    // Searched afresh each round, because a callback may start, stop or destroy timers.
    while (ManualTimer* next = earliest(*state_)) {
        if (next->due() > target)
            break;
        state_->now = std::max(state_->now, next->due());
        next->fire();
    }
    state_->now = target;
}

std::optional<qint64> ManualClock::nextDueIn() const
{
    if (ManualTimer* next = earliest(*state_))
        return std::max<qint64>(next->due() - state_->now, 0);
    return std::nullopt;
}

int ManualClock::activeTimers() const
{
    return int(std::count_if(state_->timers.begin(), state_->timers.end(),
                             [](const ManualTimer* t) { return t->isActive(); }));
}

}  // namespace test_doubles
