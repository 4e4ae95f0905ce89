/*
 * Both functions check hasPainted() before connecting, since a connection made after the signal
 * would hear nothing. The wait runs a nested event loop, so other events are handled before it
 * returns.
 */
#include "first_paint.h"

#include <QEventLoop>
#include <QTimer>

namespace host {

void waitForFirstPaint(platform::LaunchFrame& frame, std::chrono::milliseconds longest)
{
    if (frame.hasPainted())
        return;
    QEventLoop loop;
    QObject::connect(&frame, &platform::LaunchFrame::firstFramePainted, &loop, &QEventLoop::quit);
    // Whichever comes first, paint or timeout, ends the loop.
    QTimer::singleShot(longest, &loop, &QEventLoop::quit);
    loop.exec();
}

void whenFirstPainted(platform::LaunchFrame& frame, std::function<void()> report)
{
    if (frame.hasPainted()) {
        report();
        return;
    }
    QObject::connect(&frame, &platform::LaunchFrame::firstFramePainted, &frame, std::move(report),
                     Qt::SingleShotConnection);
}

}  // namespace host
