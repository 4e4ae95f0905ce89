// Helper threads run beside the GUI thread, on another processor, and leave the thread that
// starts them all of its own processors: the host's start-up helper, and the picture decoding
// threads, whose every decode follows the processor of the thread that asked for it.

#include "engine/image_decode.h"
#include "host/beside.h"

#include <QSemaphore>
#include <QtTest>
#include <pthread.h>
#include <sched.h>

namespace {

struct Seen {
    cpu_set_t allowed;
    int cpu = -1;
};

enum class Helper { StartUp, Decoding };

// What the started thread may run on and where it ran.
Seen runBeside(Helper helper)
{
    Seen seen;
    CPU_ZERO(&seen.allowed);
    const auto look = [&seen] {
        // Moved (if it has to be) by the time it runs here.
        sched_yield();
        sched_getaffinity(0, sizeof seen.allowed, &seen.allowed);
        seen.cpu = sched_getcpu();
    };
    if (helper == Helper::StartUp) {
        // The starter places the thread after it has started it: what the thread reads is read
        // once the starter is back, however late a busy machine lets it get there.
        QSemaphore placed;
        std::thread thread = host::startBeside([&look, &placed] {
            placed.acquire();
            look();
        });
        placed.release();
        thread.join();
    } else {
        QSemaphore done;
        engine::startDecoding([&look, &done] {
            look();
            done.release();
        });
        done.acquire();
    }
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

Q_DECLARE_METATYPE(Helper)

class TstStartBeside : public QObject {
    Q_OBJECT

private:
    cpu_set_t original_;
    QList<int> usable_;
    int decodingThreads_ = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(sched_getaffinity(0, sizeof original_, &original_) == 0);
        decodingThreads_ = engine::imageDecodePool().maxThreadCount();
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &original_))
                usable_ << cpu;
        }
    }

    void cleanup()
    {
        engine::imageDecodePool().setMaxThreadCount(decodingThreads_);
        QVERIFY(allowSelf(original_));
    }

    void runsOnAnotherProcessorThanItsStarter_data()
    {
        QTest::addColumn<Helper>("helper");
        QTest::newRow("start-up helper") << Helper::StartUp;
        QTest::newRow("decoding thread") << Helper::Decoding;
    }

    void runsOnAnotherProcessorThanItsStarter()
    {
        QFETCH(Helper, helper);
        if (usable_.size() < 2)
            QSKIP("needs two processors");
        const int here = usable_.at(0), other = usable_.at(1);
        // On `here` for sure, then allowed `other` as well: the starter stays where it runs, but
        // the scheduler may still move it, so which of the two the thread gets is not fixed.
        QVERIFY(allowSelf(only({here})));
        QVERIFY(allowSelf(only({here, other})));
        const int before = sched_getcpu();

        const Seen seen = runBeside(helper);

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

    void runsWhereTheStarterDoesWithOneProcessor_data() { runsOnAnotherProcessorThanItsStarter_data(); }

    void runsWhereTheStarterDoesWithOneProcessor()
    {
        QFETCH(Helper, helper);
        const int here = usable_.at(0);
        QVERIFY(allowSelf(only({here})));

        const Seen seen = runBeside(helper);

        const cpu_set_t expected = only({here});
        QVERIFY(CPU_EQUAL(&seen.allowed, &expected));
        QCOMPARE(seen.cpu, here);
    }

    // A decoding thread is kept off the processor its asker is on at each decode, not off the one
    // of an earlier decode: two decodes asked from two processors in turn get the other one each.
    void decodesFollowTheirAsker()
    {
        if (usable_.size() < 2)
            QSKIP("needs two processors");
        const int first = usable_.at(0), second = usable_.at(1);
        engine::imageDecodePool().setMaxThreadCount(1);  // both decodes on the same thread
        for (const int asker : {first, second, first}) {
            QVERIFY(allowSelf(only({asker})));
            QVERIFY(allowSelf(only({first, second})));
            const int before = sched_getcpu();
            const Seen seen = runBeside(Helper::Decoding);
            if (before != asker)
                continue;  // the scheduler moved the asker already: nothing to compare
            const cpu_set_t other = only({asker == first ? second : first});
            QVERIFY2(CPU_EQUAL(&seen.allowed, &other), qPrintable(QStringLiteral("asked on %1").arg(asker)));
            QVERIFY(CPU_ISSET(seen.cpu, &other));
        }
    }
};

QTEST_GUILESS_MAIN(TstStartBeside)
#include "tst_start_beside.moc"
