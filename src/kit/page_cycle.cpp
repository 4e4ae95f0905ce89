/*
 * Steps a current index round a count of pages, by hand or by a repeating timer that
 * restartTimer() runs only while running_ is set and there are two pages or more.
 */
#include "kit/page_cycle.h"

#include <algorithm>

namespace kit {

PageCycle::PageCycle(int count, int intervalMs, engine::Clock& clock, QObject* parent)
    : QObject(parent), count_(std::max(0, count)), intervalMs_(intervalMs), timer_(clock.makeTimer([this] { next(); }))
{
}

PageCycle::~PageCycle() = default;

void PageCycle::setCount(int count)
{
    count_ = std::max(0, count);
    moveTo(0);
    restartTimer();
}

void PageCycle::start()
{
    running_ = true;
    restartTimer();
}

void PageCycle::stop()
{
    running_ = false;
    timer_->stop();
}

void PageCycle::next()
{
    if (count_ > 0)
        moveTo((current_ + 1) % count_);
}

void PageCycle::previous()
{
    // Page 0 of 3 gives 2; without count_ it would be -1.
    if (count_ > 0)
        moveTo((current_ + count_ - 1) % count_);
}

void PageCycle::show(int index)
{
    if (count_ <= 0)
        return;
    // In C++ % keeps the sign: -1 of 3 pages stays -1, then becomes 2 % 3 = 2.
    moveTo(((index % count_) + count_) % count_);
    restartTimer();
}

void PageCycle::moveTo(int index)
{
    if (index == current_)
        return;
    current_ = index;
    emit currentChanged(index);
}

void PageCycle::restartTimer()
{
    if (running_ && count_ > 1)
        timer_->startRepeating(intervalMs_);
    else
        timer_->stop();
}

}  // namespace kit
