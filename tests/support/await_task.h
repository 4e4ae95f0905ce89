#pragma once
// Blocking wait on a coroutine for tests, with its exception carried out to the caller.
//
// QCoro::waitFor (0.8) cannot be used on a task that may fail: its inner coroutine stores the
// exception in a promise nobody reads and never quits its event loop, so the test hangs instead
// of seeing the failure. awaitTask settles the task first (value or exception), then rethrows
// outside any coroutine. A task that has not settled within `limit` raises TaskStillRunning;
// its state is kept on the heap, so a late finish touches nothing that has gone.

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace test_await {

struct TaskStillRunning : std::runtime_error {
    TaskStillRunning() : std::runtime_error("the awaited task did not finish in time") {}
};

namespace detail {

template <typename T>
struct Settled {
    bool done = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    QEventLoop* loop = nullptr;
};

template <typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::shared_ptr<Settled<T>> state)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            state->value.emplace(co_await std::move(task));
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    if (state->loop)
        state->loop->quit();
}

}  // namespace detail

template <typename T>
T awaitTask(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    auto state = std::make_shared<detail::Settled<T>>();
    detail::settle<T>(std::move(task), state);  // runs to its first suspension here
    if (!state->done) {
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(limit);
        state->loop = &loop;
        loop.exec();
        state->loop = nullptr;
        if (!state->done)
            throw TaskStillRunning();
    }
    if (state->error)
        std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*state->value);
}

}  // namespace test_await
