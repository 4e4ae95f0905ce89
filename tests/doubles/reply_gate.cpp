/*
 * Parks replies on a signal; release() wakes those waiting but leaves closed unchanged for later
 * ones.
 */
#include "doubles/reply_gate.h"

#include <QCoreApplication>
#include <QCoroSignal>

namespace test_doubles {

QCoro::Task<void> ReplyGate::pass()
{
    if (closed)
        co_await qCoro(this, &ReplyGate::released);
}

void ReplyGate::release()
{
    emit released();
    QCoreApplication::processEvents();
}

}  // namespace test_doubles
