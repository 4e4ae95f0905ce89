#include "platform/turn_line.h"

#include <QCoroSignal>

namespace platform {

TurnLine::Turn::Turn(TurnLine* line, QString key) : line_(line), key_(std::move(key)), ticket_(line->nextTicket_++)
{
    line_->lines_[key_].append(ticket_);
}

TurnLine::Turn::~Turn() { line_->leave(key_, ticket_); }

QCoro::Task<void> TurnLine::Turn::wait() const
{
    // The line outlives its places; a place outlives this wait (its owner awaits it).
    TurnLine* line = line_;
    const QString key = key_;
    const quint64 ticket = ticket_;
    while (line->lines_.value(key).value(0, ticket) != ticket)
        co_await qCoro(line, &TurnLine::turnEnded);
}

void TurnLine::leave(const QString& key, quint64 ticket)
{
    const auto line = lines_.find(key);
    if (line == lines_.end())
        return;
    const bool wasRunning = line->value(0) == ticket;
    line->removeOne(ticket);
    if (line->isEmpty())
        lines_.erase(line);
    // Told on the next turn of the event loop, so that the next piece of work does not start
    // inside the end of the previous one's frame. A place left while it waited changes nobody's
    // turn.
    if (wasRunning)
        QMetaObject::invokeMethod(this, &TurnLine::turnEnded, Qt::QueuedConnection);
}

}  // namespace platform
