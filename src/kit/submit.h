#pragma once
// A screen's submit whose outcome must reach the player even when the screen has gone by the
// answer (a password change, a log-in, a sign-up, a claim): the twin of kit::guarded, which drops
// the answer of a widget that has gone. The screen's coroutine hands the request and what to do
// with its outcome, settled (the value, or the failure, never thrown):
//   - settled(outcome): first, whatever became of the screen (a waiting box closed); it must
//     not touch the screen;
//   - onScreen(screen, outcome): the screen lives, the outcome is its own;
//   - onGone(navigator, outcome): the screen has gone; the outcome is told over the navigator
//     that held it when the request went out. Not called once that navigator has gone too (the
//     window closed), nor when none is given: a failure is then logged, never lost without a
//     trace.
// With an InFlight, the request is sent only while it is free (a second tap while the first
// runs sends nothing, and submit answers false) and the guard is held until the request ends,
// released before the outcome is told.
//
//     QCoro::Task<bool> sending = kit::submit(
//         saving_, this, [this] { return api.save(form_.map()); },
//         kit::SubmitTold<Screen, Settled<bool>>{
//             .onScreen = [](Screen& screen, const Settled<bool>& outcome) { ... },
//             .onGone = [](engine::Navigator* navigator, const Settled<bool>& outcome) { ... }});
//     co_await std::move(sending);
//
// The task is made before it is awaited, never inside the co_await expression: GCC 12 destroys
// the argument temporaries of a call inside a co_await expression twice, and the handlers are
// such temporaries (a double free).
// The handlers are plain functions, called once; they get the screen and never capture `this`.
// `make` is called before the first suspension, so it may capture the caller's locals by
// reference.

#include "engine/navigator.h"
#include "kit/in_flight.h"
#include "util/settled_task.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace kit {

// What a submit's outcome does, see above. Only onScreen is required.
template <typename Screen, typename Outcome>
struct SubmitTold {
    std::function<void(const Outcome& outcome)> settled;
    std::function<void(Screen& screen, const Outcome& outcome)> onScreen;
    std::function<void(engine::Navigator* navigator, const Outcome& outcome)> onGone;
};

namespace detail {

void logDropped(const std::exception_ptr& error);

// The navigator that holds the screen now: a flow that is not a widget itself is a child of the
// widget it shows in (the application's navigator when no navigator holds it).
inline engine::Navigator* navigatorOf(QObject* screen)
{
    for (QObject* object = screen; object; object = object->parent()) {
        if (object->isWidgetType())
            return engine::Navigator::of(static_cast<QWidget*>(object));
    }
    return engine::Navigator::of(nullptr);
}

template <typename Task>
struct SubmitValue;
template <typename T>
struct SubmitValue<QCoro::Task<T>> {
    using type = std::conditional_t<std::is_void_v<T>, bool, T>;
};
template <typename Make>
using SubmitOutcome = Settled<typename SubmitValue<std::invoke_result_t<Make&>>::type>;

template <typename Screen, typename Outcome>
void tell(const QPointer<Screen>& screen, const QPointer<engine::Navigator>& navigator, const Outcome& outcome,
          const SubmitTold<Screen, Outcome>& told)
{
    if (told.settled)
        told.settled(outcome);
    if (screen)
        told.onScreen(*screen, outcome);
    else if (navigator && told.onGone)
        told.onGone(navigator, outcome);
    else
        logDropped(outcome.error);
}

}  // namespace detail

// Runs the request that `make` starts and tells its outcome as above; true once it has been sent.
template <typename Screen, typename Make, typename Outcome = detail::SubmitOutcome<Make>>
QCoro::Task<bool> submit(Screen* screen, Make make, SubmitTold<Screen, Outcome> told)
{
    const QPointer<Screen> guardedScreen(screen);
    const QPointer<engine::Navigator> navigator(detail::navigatorOf(screen));
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    auto request = make();
    const Outcome outcome = co_await settled(std::move(request));
    detail::tell(guardedScreen, navigator, outcome, told);
    co_return true;
}

// As above, while `inFlight` is free; false, and `make` not called, while it is not.
template <typename Screen, typename Make, typename Outcome = detail::SubmitOutcome<Make>>
QCoro::Task<bool> submit(InFlight& inFlight, Screen* screen, Make make, SubmitTold<Screen, Outcome> told)
{
    std::optional<InFlight::Hold> hold = inFlight.tryHold();
    if (!hold)
        co_return false;
    const QPointer<Screen> guardedScreen(screen);
    const QPointer<engine::Navigator> navigator(detail::navigatorOf(screen));
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    auto request = make();
    // `inFlight` is the screen's: it is not touched past this point.
    const Outcome outcome = co_await settled(std::move(request));
    hold.reset();
    detail::tell(guardedScreen, navigator, outcome, told);
    co_return true;
}

}  // namespace kit
