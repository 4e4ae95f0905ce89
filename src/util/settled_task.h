#pragma once
// Awaiting a task whose failure is kept instead of thrown.
//
// A coroutine that awaits inside a try block and also holds a large by-value parameter (a Game)
// is laid out wrongly by GCC 12 on its failure path: after the main-wallet reply failed to read,
// GameManager::enterGame read its game past the end of its own frame. Catching in these small
// coroutines, which hold nothing but the task, keeps the callers free of try blocks around
// co_await.

#include "util/used_exception.h"

#include <QCoroTask>
#include <exception>
#include <optional>
#include <utility>

template <typename T>
struct Settled {
    std::optional<T> value;
    std::exception_ptr error;
};

// The task's value, or its failure.
template <typename T>
QCoro::Task<Settled<T>> settled(QCoro::Task<T> task)
{
    Settled<T> out;
    try {
        out.value.emplace(co_await std::move(task));
    } catch (...) {
        out.error = std::current_exception();
    }
    co_return out;
}

// For a task without a value: `value` is true when it completed.
inline QCoro::Task<Settled<bool>> settled(QCoro::Task<void> task)
{
    Settled<bool> out;
    try {
        co_await std::move(task);
        out.value = true;
    } catch (...) {
        out.error = std::current_exception();
    }
    co_return out;
}

// Whether the failure is an E.
template <typename E>
bool failedWith(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Whether the failure is an expired session (the server answered 401).
inline bool isSessionExpiry(const std::exception_ptr& error)
{
    return failedWith<AuthFailedException>(error);
}

// Whether the request ended without an answer the client could read (no answer in time, a
// gateway's time-out, a reply of success that cannot be read): the site may have acted on it.
inline bool isOutcomeUnknown(const std::exception_ptr& error)
{
    return failedWith<OutcomeUnknownException>(error);
}

// Whether the request never reached the site (the site was away): it did nothing with it.
inline bool isNotSent(const std::exception_ptr& error)
{
    return failedWith<NotSentException>(error);
}
