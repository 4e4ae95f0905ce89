#pragma once
// One request of a purpose at a time. A money screen keeps one InFlight per submit button;
// a tap while the request of that button runs sends nothing (no second deposit, withdrawal,
// card or profile save from an impatient double tap).
//
//     std::optional<Settled<bool>> done = co_await submitGuard.run([&] { return api.addBank(...); });
//     if (!done) co_return;  // one was running already: nothing was sent
//
// `run` calls the factory before its first suspension, so the factory may capture the caller's
// locals by reference. The guard is released when the request ends, also when the coroutine
// that awaited it is destroyed; an InFlight that goes first (its screen closed) leaves the
// running request alone and is simply no longer told.
//
// Guards made over one InFlight::Shared are one guard: busy while a request of any of them runs,
// each telling its own screen. A money order's guard is shared for the whole process, so that
// its screen closed while the order is on its way and opened again cannot send a second one.

#include "util/settled_task.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace kit {

class InFlight {
    using Listener = std::function<void(bool)>;
    struct State {
        bool busy = false;
        // One for each InFlight over the state, gone with it.
        std::vector<std::weak_ptr<Listener>> listeners;

        void tell(bool nowBusy)
        {
            // A listener may make or end a guard over this state: the list is copied first.
            const std::vector<std::weak_ptr<Listener>> told = listeners;
            for (const std::weak_ptr<Listener>& weak : told)
                if (const std::shared_ptr<Listener> listener = weak.lock(); listener && *listener)
                    (*listener)(nowBusy);
        }
    };

public:
    // Held while a request runs; the guard is free again when the hold goes.
    class Hold {
    public:
        explicit Hold(std::shared_ptr<State> state) : state_(std::move(state)) {}
        Hold(Hold&& other) noexcept = default;
        Hold& operator=(Hold&& other) noexcept
        {
            if (this != &other) {
                release();
                state_ = std::move(other.state_);
            }
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { release(); }

    private:
        void release()
        {
            if (!state_)
                return;
            const std::shared_ptr<State> state = std::move(state_);
            state->busy = false;
            state->tell(false);
        }
        std::shared_ptr<State> state_;
    };

    // The state of guards that are one (see above).
    class Shared {
    public:
        Shared() = default;

    private:
        friend class InFlight;
        std::shared_ptr<State> state_ = std::make_shared<State>();
    };

    InFlight() : InFlight(Shared()) {}
    explicit InFlight(const Shared& shared) : state_(shared.state_)
    {
        std::erase_if(state_->listeners, [](const std::weak_ptr<Listener>& weak) { return weak.expired(); });
        state_->listeners.push_back(listener_);
    }
    ~InFlight() { *listener_ = nullptr; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

    bool busy() const { return state_->busy; }

    // A hold for a new request, or none while one runs.
    std::optional<Hold> tryHold()
    {
        if (state_->busy)
            return std::nullopt;
        state_->busy = true;
        state_->tell(true);
        return std::optional<Hold>(std::in_place, state_);
    }

    // Told true when a request starts and false when it ends (a button greys while busy).
    void setOnBusyChanged(std::function<void(bool)> onBusyChanged) { *listener_ = std::move(onBusyChanged); }

    template <typename Task>
    struct TaskResult;
    template <typename T>
    struct TaskResult<QCoro::Task<T>> {
        using type = Settled<std::conditional_t<std::is_void_v<T>, bool, T>>;
    };

    // Runs the request that `make` starts, unless one is running: none then, and `make` is
    // not called. Otherwise the request's value or failure.
    template <typename Make, typename Result = typename TaskResult<std::invoke_result_t<Make&>>::type>
    QCoro::Task<std::optional<Result>> run(Make make)
    {
        std::optional<Hold> hold = tryHold();
        if (!hold)
            co_return std::nullopt;
        // `this` is not touched past this point: the guard may be gone when the request ends.
        co_return co_await settled(make());
    }

private:
    std::shared_ptr<State> state_;
    std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
};

}  // namespace kit
