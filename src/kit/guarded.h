#pragma once
// A widget's awaited request, guarded. The widget's coroutine awaits the request through
// kit::guarded (one request) or a kit::Purpose (requests that replace one another: a hall switch,
// a search, a tab) and gets an Answer:
//   - dropped: the widget has gone, or a newer request of the same purpose has started; the
//     coroutine returns at once and touches nothing of the widget;
//   - otherwise the value, or the failure, settled: never thrown past the widget's coroutine and
//     never lost (a dropped failure is logged).
//
//     const auto answer = co_await hallGames_.await(HttpConnect::instance().platformList(id));
//     if (answer.dropped)
//         co_return;
//     if (answer.error) { ... keep what is shown, or kit::handleFailure(this, answer.error) (flows/failure_handler.h) ... }
//
// The request is settled in a small coroutine that holds nothing but the task (util/settled_task.h:
// GCC 12 lays out a coroutine that awaits inside a try block and holds a large value wrongly), so
// the widget's coroutine needs no try block of its own.

#include "kit/detach.h"
#include "kit/in_flight.h"
#include "util/settled_task.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace kit {

template <typename T>
struct Answer {
    // The widget has gone, or a newer request of the same purpose has started.
    bool dropped = false;
    // Set when the request answered; for a request without a value, true.
    std::optional<T> value;
    // Set when the request failed.
    std::exception_ptr error;
};

namespace detail {

void logDropped(const std::exception_ptr& error);

template <typename T>
using AnswerOf = Answer<std::conditional_t<std::is_void_v<T>, bool, T>>;

template <typename Task>
struct TaskValue;
template <typename T>
struct TaskValue<QCoro::Task<T>> {
    using type = T;
};

template <typename T>
QCoro::Task<AnswerOf<T>> guard(QPointer<QObject> owner, std::shared_ptr<const quint64> latest, quint64 mine,
                               QCoro::Task<T> request)
{
    auto outcome = co_await settled(std::move(request));
    AnswerOf<T> answer;
    if (!owner || (latest && *latest != mine)) {
        answer.dropped = true;
        logDropped(outcome.error);
        co_return answer;
    }
    answer.value = std::move(outcome.value);
    answer.error = outcome.error;
    co_return answer;
}

}  // namespace detail

// One request of `owner`, dropped once `owner` has gone.
template <typename T>
QCoro::Task<detail::AnswerOf<T>> guarded(QObject* owner, QCoro::Task<T> request)
{
    return detail::guard(QPointer<QObject>(owner), nullptr, 0, std::move(request));
}

// A submit's request: sent only while `inFlight` is free (none otherwise: nothing was sent, as for
// a second tap while the first runs), the guard held until the request ends, and the answer
// guarded as above. `make` is called before the first suspension.
//
//     const auto answer = co_await kit::guardedSubmit(saving_, this, [this] { return api.save(form_.map()); });
//     if (!answer || answer->dropped)
//         co_return;
template <typename Make, typename T = typename detail::TaskValue<std::invoke_result_t<Make&>>::type>
QCoro::Task<std::optional<detail::AnswerOf<T>>> guardedSubmit(InFlight& inFlight, QObject* owner, Make make)
{
    std::optional<InFlight::Hold> hold = inFlight.tryHold();
    if (!hold)
        co_return std::nullopt;
    co_return co_await guarded(owner, make());
}

// The requests of one purpose of a widget: each new one drops the answer of those before it.
// Keep it as a member of the widget it names as owner.
class Purpose {
public:
    explicit Purpose(QObject* owner) : owner_(owner) {}
    Purpose(const Purpose&) = delete;
    Purpose& operator=(const Purpose&) = delete;

    template <typename T>
    QCoro::Task<detail::AnswerOf<T>> await(QCoro::Task<T> request)
    {
        return detail::guard(QPointer<QObject>(owner_), std::shared_ptr<const quint64>(latest_), ++*latest_,
                             std::move(request));
    }

    // Drops the answer of the request under way, if any (the search was cleared, the tab closed).
    void drop() { ++*latest_; }

private:
    QObject* owner_;
    std::shared_ptr<quint64> latest_ = std::make_shared<quint64>(0);
};

}  // namespace kit
