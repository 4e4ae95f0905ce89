// The host's start-up helper threads run beside the GUI thread, on another processor, and leave
// the thread that starts them all of its own processors.

#include "host/beside.h"

#include <QtTest>
#include <pthread.h>
#include <sched.h>

namespace {

struct Seen {
    cpu_set_t allowed;
    int cpu = -1;
};

// What the started thread may run on and where it ran.
Seen runBeside()
{
    Seen seen;
    CPU_ZERO(&seen.allowed);
    std::thread thread = host::startBeside([&seen] {
        // Moved (if it has to be) by the time it runs here: the mask was set before join.
        sched_yield();
        sched_getaffinity(0, sizeof seen.allowed, &seen.allowed);
        seen.cpu = sched_getcpu();
    });
    thread.join();
    return seen;
}

cpu_set_t only(std::initializer_list<int> cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus)
        CPU_SET(cpu, &set);
    return set;
}

bool allowSelf(const cpu_set_t& set)
{
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

}  // namespace

class TstStartBeside : public QObject {
    Q_OBJECT

private:
    cpu_set_t original_;
    QList<int> usable_;

private slots:
    void initTestCase()
    {
        QVERIFY(sched_getaffinity(0, sizeof original_, &original_) == 0);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &original_))
                usable_ << cpu;
        }
    }

    void cleanup() { QVERIFY(allowSelf(original_)); }

    void runsOnAnotherProcessorThanItsStarter()
    {
        if (usable_.size() < 2)
            QSKIP("needs two processors");
        const int here = usable_.at(0), other = usable_.at(1);
        // On `here` for sure, then allowed `other` as well: the starter stays where it runs, but
        // the scheduler may still move it, so which of the two the thread gets is not fixed.
        QVERIFY(allowSelf(only({here})));
        QVERIFY(allowSelf(only({here, other})));
        const int before = sched_getcpu();

        const Seen seen = runBeside();

        // One processor of the two, the one the starter was not on, and the thread ran there.
        QCOMPARE(CPU_COUNT(&seen.allowed), 1);
        QVERIFY(CPU_ISSET(here, &seen.allowed) || CPU_ISSET(other, &seen.allowed));
        QVERIFY(CPU_ISSET(seen.cpu, &seen.allowed));
        if (before == sched_getcpu())
            QVERIFY(!CPU_ISSET(before, &seen.allowed));
        // The starter keeps both.
        cpu_set_t mine;
        QVERIFY(sched_getaffinity(0, sizeof mine, &mine) == 0);
        const cpu_set_t both = only({here, other});
        QVERIFY(CPU_EQUAL(&mine, &both));
    }

    void runsWhereTheStarterDoesWithOneProcessor()
    {
        const int here = usable_.at(0);
        QVERIFY(allowSelf(only({here})));

        const Seen seen = runBeside();

        const cpu_set_t expected = only({here});
        QVERIFY(CPU_EQUAL(&seen.allowed, &expected));
        QCOMPARE(seen.cpu, here);
    }
};

QTEST_GUILESS_MAIN(TstStartBeside)
#include "tst_start_beside.moc"
