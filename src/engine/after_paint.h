#pragma once
// Work that the next frame must not wait for: loading a library on first use (the key store
// behind a session restore), opening a database. Started while a page is built, it would run
// before the page is drawn, since the event loop handles the paint after the page's other
// posted work; started through afterNextPaint it runs once the widget's next frame is drawn.

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace engine {

// Runs `run` on the application's thread once `widget` has been painted (the turn of the event
// loop after its paint event), unless `widget` is destroyed first. A widget that is not visible
// will not be painted: `run` then runs on the next turn of the event loop. A widget that is
// visible but never painted (covered) does not hold it longer than `latest`.
void afterNextPaint(QWidget* widget, std::function<void()> run,
                    std::chrono::milliseconds latest = std::chrono::milliseconds(500));

}  // namespace engine
