/*
 * Works out whether a watched widget is in view from two facts: shown_, kept from its show and
 * hide events, and isCovered(), asked afresh from its navigator's routes. Those events and the
 * navigator's stackChanged end in refresh(), which emits changed() on a flip. follow() keeps that
 * connection on the navigator now holding the widget. playWhileOnScreen() drives an animation from
 * these changes.
 */
#include "kit/on_screen.h"

#include "engine/navigator.h"

#include <QAbstractAnimation>
#include <QEvent>
#include <QWidget>

namespace kit {

namespace {

// The navigator that holds `widget`, and its child that does (a page, or a dialog's layer).
std::pair<engine::Navigator*, const QWidget*> holderOf(const QWidget* widget)
{
    // Trails `w` by one step: for a label in a page in a navigator, it is the page on return. It
    // is null when `widget` is itself a navigator.
    const QWidget* held = nullptr;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* navigator = qobject_cast<engine::Navigator*>(const_cast<QWidget*>(w)))
            return {navigator, held};
        held = w;
    }
    return {nullptr, nullptr};
}

bool minimised(const QWidget* widget)
{
    return widget->window()->windowState() & Qt::WindowMinimized;
}

}  // namespace

OnScreen::OnScreen(QWidget* watched) : QObject(watched), watched_(watched)
{
    watched_->installEventFilter(this);
    shown_ = watched_->isVisible() && !minimised(watched_);
    follow();
    onScreen_ = shown_ && !isCovered(watched_);
}

// The delegated constructor settles the first state before this connection exists, so `changed` is
// not called for it.
OnScreen::OnScreen(QWidget* watched, std::function<void(bool onScreen)> changed) : OnScreen(watched)
{
    connect(this, &OnScreen::changed, this, std::move(changed));
}

bool OnScreen::isCovered(const QWidget* widget)
{
    const auto [navigator, held] = holderOf(widget);
    if (!navigator || !held)
        return false;
    const QList<engine::Route*> routes = navigator->routes();
    // With three routes, a widget held by route 1 is covered (1 < 2) and one held by route 2 is
    // not.
    for (qsizetype i = routes.size() - 1; i >= 0; --i) {
        if (routes.at(i)->layer() == held)
            return i < routes.size() - 1;
    }
    return false;
}

bool OnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_) {
        switch (event->type()) {
        case QEvent::Show:
            // A widget is shown only in the window it ends up in: its navigator is known by now.
            shown_ = true;
            follow();
            refresh();
            break;
        case QEvent::Hide:
            // Also when the window is minimised: the widget then stays "visible" to Qt.
            shown_ = false;
            refresh();
            break;
        case QEvent::ParentChange:
            follow();
            refresh();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OnScreen::follow()
{
    engine::Navigator* navigator = holderOf(watched_).first;
    if (navigator == navigator_)
        return;
    // Without this the former navigator's stack would still call refresh().
    if (navigator_)
        disconnect(navigator_, nullptr, this, nullptr);
    navigator_ = navigator;
    if (navigator_)
        connect(navigator_, &engine::Navigator::stackChanged, this, &OnScreen::refresh);
}

void OnScreen::refresh()
{
    const bool now = shown_ && !isCovered(watched_);
    if (now == onScreen_)
        return;
    // Stored before the signal, so a slot asking isOnScreen() gets the new answer.
    onScreen_ = now;
    emit changed(now);
}

void playWhileOnScreen(QWidget* widget, QAbstractAnimation* animation)
{
    const QPointer<QAbstractAnimation> held(animation);
    const auto play = [held](bool onScreen) {
        if (!held)
            return;
        if (!onScreen) {
            if (held->state() == QAbstractAnimation::Running)
                held->pause();
        } else if (held->state() == QAbstractAnimation::Paused) {
            held->resume();
        } else if (held->state() == QAbstractAnimation::Stopped) {
            held->start();
        }
    };
    auto* watch = new OnScreen(widget, play);
    // The watcher signals nothing for its first state, so it is applied by hand here.
    play(watch->isOnScreen());
}

}  // namespace kit
