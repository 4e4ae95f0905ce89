#pragma once
// Time and one-shot or repeating timers for models whose waits are long (jackpot refreshes,
// throttled reloads). The models take a Clock so that tests can hand in one whose time they
// move by hand; everything else uses Clock::system(), Qt timers on the UI thread.
//
// A timer belongs to whoever asked for it: destroying it cancels it, so a model that keeps its
// timers as members can never be called back after it is gone.

#include <QtGlobal>
#include <functional>
#include <memory>

namespace engine {

class ClockTimer {
public:
    virtual ~ClockTimer() = default;
    // (Re)starts the timer; a running one is restarted. Once: fires once after `ms`;
    // repeating: every `ms` until stopped.
    virtual void start(int ms) = 0;
    virtual void startRepeating(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a steady count: only differences mean anything.
    virtual qint64 nowMs() const = 0;
    // A stopped timer that runs `onTimeout` on the UI thread each time it fires.
    virtual std::unique_ptr<ClockTimer> makeTimer(std::function<void()> onTimeout) = 0;

    // The real one, made at first use.
    static Clock& system();
};

}  // namespace engine
