// A screen's submit: its outcome reaches the screen while it lives, else the navigator it was on;
// a failure nobody can be told is logged; a second tap while one runs sends nothing.
#include "doubles/reply_gate.h"
#include "engine/navigator.h"
#include "kit/submit.h"
#include "util/used_exception.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

namespace {

// Takes its gate by pointer and its value by copy: the coroutine outlives the call that made it,
// so the gate has to live until the reply is through. `fails` is looked at after the gate, so a
// failure arrives as late as an answer does.
QCoro::Task<int> answer(test_doubles::ReplyGate* gate, int value, bool fails)
{
    co_await gate->pass();
    if (fails)
        throw PlainException(QStringLiteral("refused"));
    co_return value;
}

// What the handlers saw, in the order they saw it.
struct Told {
    // "settled" first, then "screen" or "navigator" if one of them was told; comparing the whole
    // list checks order and count at once.
    QStringList steps;
    std::optional<int> value;
    bool failed = false;
    QWidget* where = nullptr;
    // Starts as true so that a handler that never ran can't pass for one that found the guard
    // free.
    bool busyWhenTold = true;
};

using Outcome = Settled<int>;

// Builds the handlers that write into `told`, which must outlive the submit. `inFlight` may be
// null, and then `busyWhenTold` becomes false. Without `withOnGone` the `onGone` handler stays
// unset, which is the case of a screen that has nobody else to tell.
kit::SubmitTold<QWidget, Outcome> recordInto(Told* told, kit::InFlight* inFlight, bool withOnGone)
{
    // Holds two pointers and is copied into each handler, since the handlers are used after this
    // function has returned.
    const auto note = [told, inFlight](const QString& step, QWidget* where, const Outcome& outcome) {
        told->steps.append(step);
        told->value = outcome.value;
        told->failed = bool(outcome.error);
        told->where = where;
        told->busyWhenTold = inFlight && inFlight->busy();
    };
    kit::SubmitTold<QWidget, Outcome> handlers{
        .settled = [told](const Outcome&) { told->steps.append(QStringLiteral("settled")); },
        .onScreen = [note](QWidget& screen, const Outcome& outcome) { note(QStringLiteral("screen"), &screen, outcome); },
    };
    if (withOnGone)
        handlers.onGone = [note](engine::Navigator* navigator, const Outcome& outcome) {
            note(QStringLiteral("navigator"), navigator, outcome);
        };
    return handlers;
}

// Keeps the submit's task in its own frame and writes `sent` when that task ends. Empty therefore
// means still running, false that the submit was turned away, true that the request went out.
QCoro::Task<void> run(QCoro::Task<bool> pending, std::optional<bool>* sent)
{
    *sent = co_await std::move(pending);
}

}  // namespace

class TstSubmit : public QObject {
    Q_OBJECT
private slots:
    // A dropped failure is an info line, which the category shows only when asked.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("pellorin.failures.info=true")); }
    void cleanupTestCase() { QLoggingCategory::setFilterRules(QString()); }

    void outcomeGoesWhereThePlayerIs_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("gone");  // "", "screen", "navigator" (the screen with it)
        QTest::addColumn<bool>("withOnGone");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("logged");
        const QStringList onScreen{QStringLiteral("settled"), QStringLiteral("screen")};
        const QStringList onNavigator{QStringLiteral("settled"), QStringLiteral("navigator")};
        const QStringList nowhere{QStringLiteral("settled")};
        QTest::newRow("screen lives: answered") << false << QString() << true << onScreen << false;
        QTest::newRow("screen lives: failed") << true << QString() << true << onScreen << false;
        QTest::newRow("screen gone: answer over its navigator")
            << false << QStringLiteral("screen") << true << onNavigator << false;
        QTest::newRow("screen gone: failure over its navigator")
            << true << QStringLiteral("screen") << true << onNavigator << false;
        // With no `onGone` a live navigator is not enough: the failure goes to the log, while the
        // answer in the next row is dropped.
        QTest::newRow("screen gone, told nowhere: failure logged")
            << true << QStringLiteral("screen") << false << nowhere << true;
        QTest::newRow("screen gone, told nowhere: answer dropped")
            << false << QStringLiteral("screen") << false << nowhere << false;
        QTest::newRow("navigator gone too: failure logged")
            << true << QStringLiteral("navigator") << true << nowhere << true;
    }
    void outcomeGoesWhereThePlayerIs()
    {
        QFETCH(bool, fails);
        QFETCH(QString, gone);
        QFETCH(bool, withOnGone);
        QFETCH(QStringList, steps);
        QFETCH(bool, logged);
        auto navigator = std::make_unique<engine::Navigator>();
        navigator->openPage(new QWidget, QStringLiteral("/"));
        // Turns null when the page is deleted, whether directly or along with its navigator, so
        // the test can check that it is really gone.
        QPointer<QWidget> screen = new QWidget;
        navigator->openPage(screen, QStringLiteral("form"));
        QPointer<engine::Navigator> held(navigator.get());

        kit::InFlight inFlight;
        test_doubles::ReplyGate gate;
        // Closed before the submit, so the request hangs at the gate while the screen or the
        // navigator is taken away.
        gate.closed = true;
        Told told;
        std::optional<bool> sent;
        auto task = run(kit::submit(inFlight, screen.data(), [&gate, fails] { return answer(&gate, 42, fails); },
                                    recordInto(&told, &inFlight, withOnGone)),
                        &sent);
        // Holds without a turn of the event loop: the task runs at once up to the closed gate.
        QVERIFY(inFlight.busy());
        if (gone == QStringLiteral("screen"))
            delete screen;
        else if (gone == QStringLiteral("navigator"))
            navigator.reset();
        QVERIFY(gone.isEmpty() || !screen);
        // Set up before the release, since the message may come during it; QTest fails the case if
        // the message never comes.
        if (logged)
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("a dropped request failed")));
        gate.release();
        QTRY_VERIFY(sent.has_value());
        // True in every row, failed ones too: it says that the request was sent, not how it ended.
        QVERIFY(*sent);
        QCOMPARE(told.steps, steps);
        QVERIFY(!inFlight.busy());
        // With "settled" alone the other fields still have their starting values, and the checks
        // below would fail on them.
        if (steps.size() < 2)
            return;
        // The guard is free before the outcome is told: the handler may let the player send again.
        QVERIFY(!told.busyWhenTold);
        // The rows that lose the navigator have returned above, so `held` is still set here.
        QCOMPARE(told.where, gone.isEmpty() ? static_cast<QWidget*>(screen.data()) : static_cast<QWidget*>(held.data()));
        QCOMPARE(told.failed, fails);
        QCOMPARE(told.value, fails ? std::nullopt : std::optional<int>(42));
    }

    // A second tap while the first request runs sends nothing and tells nothing; once the first
    // has ended, the next is sent.
    void oneSubmitAtATime()
    {
        engine::Navigator navigator;
        auto* screen = new QWidget;
        navigator.openPage(screen, QStringLiteral("form"));
        kit::InFlight inFlight;
        test_doubles::ReplyGate gate;
        gate.closed = true;
        int made = 0;
        // Counts the requests really made and answers with that count: 1 for the first, 2 for the
        // next. The number is copied into the coroutine, so a later call can't change an earlier
        // answer.
        const auto make = [&] {
            ++made;
            return answer(&gate, made, false);
        };
        Told first, second, third;
        std::optional<bool> firstSent, secondSent, thirdSent;
        auto a = run(kit::submit(inFlight, screen, make, recordInto(&first, &inFlight, true)), &firstSent);
        auto b = run(kit::submit(inFlight, screen, make, recordInto(&second, &inFlight, true)), &secondSent);
        // Checked without waiting and with the gate still closed: the second submit ends at once
        // instead of queueing behind the first.
        QCOMPARE(secondSent, std::optional<bool>(false));
        QVERIFY(second.steps.isEmpty());
        QCOMPARE(made, 1);
        gate.release();
        QTRY_VERIFY(firstSent.has_value());
        QCOMPARE(first.value, std::optional<int>(1));

        // Lets the third request through without another release.
        gate.closed = false;
        auto c = run(kit::submit(inFlight, screen, make, recordInto(&third, &inFlight, true)), &thirdSent);
        QTRY_COMPARE(thirdSent, std::optional<bool>(true));
        // Two requests for three taps: the refused one never called `make`.
        QCOMPARE(made, 2);
        QCOMPARE(third.value, std::optional<int>(2));
    }

    // Without a guard of the helper's (a form holds its own), every call is sent; the outcome is
    // told as above.
    void withoutAGuardEverySubmitIsSent()
    {
        engine::Navigator navigator;
        auto* screen = new QWidget;
        navigator.openPage(screen, QStringLiteral("form"));
        test_doubles::ReplyGate gate;
        gate.closed = true;
        Told told;
        std::optional<bool> sent;
        auto task = run(kit::submit(screen, [&gate] { return answer(&gate, 5, false); }, recordInto(&told, nullptr, true)),
                        &sent);
        gate.release();
        QTRY_COMPARE(sent, std::optional<bool>(true));
        QCOMPARE(told.steps, (QStringList{QStringLiteral("settled"), QStringLiteral("screen")}));
        QCOMPARE(told.where, screen);
        QCOMPARE(told.value, std::optional<int>(5));
    }
};

// Needs the full application object, not the guiless one, because the screens are widgets.
QTEST_MAIN(TstSubmit)
#include "tst_submit.moc"
