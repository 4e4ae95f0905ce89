#pragma once
// Holds a scripted reply back until the test lets it through, for fakes that play the site:
// a fake's coroutine awaits pass() before it answers. Open (the default), pass() returns at once.

#include <QCoroTask>
#include <QObject>

namespace test_doubles {

class ReplyGate : public QObject {
    Q_OBJECT
public:
    bool closed = false;

    QCoro::Task<void> pass();
    // Lets every waiting reply through and runs the event loop once, which resumes them.
    void release();

signals:
    void released();
};

}  // namespace test_doubles
