// A widget's awaited request: the answer reaches the widget only while it lives and only for
// the newest request of a purpose; a failure comes back settled, never thrown past the widget.
#include "doubles/reply_gate.h"
#include "kit/guarded.h"
#include "util/used_exception.h"

#include <QtTest>
#include <memory>
#include <optional>

namespace {

// A request that answers `value`, or fails, when the gate lets it through.
QCoro::Task<int> request(test_doubles::ReplyGate* gate, int value, bool fails)
{
    co_await gate->pass();
    if (fails)
        throw PlainException(QStringLiteral("refused"));
    co_return value;
}

struct Seen {
    bool done = false;
    kit::Answer<int> answer;
};

QCoro::Task<void> record(QCoro::Task<kit::Answer<int>> pending, Seen* seen)
{
    seen->answer = co_await std::move(pending);
    seen->done = true;
}

struct SeenSubmit {
    bool done = false;
    std::optional<kit::Answer<int>> answer;
};

QCoro::Task<void> recordSubmit(QCoro::Task<std::optional<kit::Answer<int>>> pending, SeenSubmit* seen)
{
    seen->answer = co_await std::move(pending);
    seen->done = true;
}

}  // namespace

class TstGuarded : public QObject {
    Q_OBJECT
private slots:
    void oneRequest_data()
    {
        QTest::addColumn<bool>("widgetGoes");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("answered") << false << false << false;
        QTest::newRow("failed: settled") << false << true << false;
        QTest::newRow("widget gone before the answer") << true << false << true;
        QTest::newRow("widget gone before the failure") << true << true << true;
    }
    void oneRequest()
    {
        QFETCH(bool, widgetGoes);
        QFETCH(bool, fails);
        QFETCH(bool, dropped);
        auto widget = std::make_unique<QWidget>();
        test_doubles::ReplyGate gate;
        gate.closed = true;
        Seen seen;
        auto task = record(kit::guarded(widget.get(), request(&gate, 42, fails)), &seen);
        if (widgetGoes)
            widget.reset();
        gate.release();
        QTRY_VERIFY(seen.done);
        QCOMPARE(seen.answer.dropped, dropped);
        if (dropped)
            return;
        QCOMPARE(bool(seen.answer.error), fails);
        QCOMPARE(seen.answer.value, fails ? std::nullopt : std::optional<int>(42));
    }

    // A submit: a second one while the first runs sends nothing; the guard is free again once the
    // request has ended, also when the widget went meanwhile.
    void guardedSubmitSendsOneAtATime()
    {
        auto widget = std::make_unique<QWidget>();
        kit::InFlight submit;
        test_doubles::ReplyGate gate;
        gate.closed = true;
        int made = 0;
        const auto make = [&] {
            ++made;
            return request(&gate, 7, false);
        };
        SeenSubmit first, second;
        auto a = recordSubmit(kit::guardedSubmit(submit, widget.get(), make), &first);
        auto b = recordSubmit(kit::guardedSubmit(submit, widget.get(), make), &second);
        QVERIFY(second.done);
        QVERIFY(!second.answer);
        QCOMPARE(made, 1);
        QVERIFY(submit.busy());
        gate.release();
        QTRY_VERIFY(first.done);
        QCOMPARE(first.answer->value, std::optional<int>(7));
        QVERIFY(!submit.busy());

        gate.closed = true;
        SeenSubmit third;
        auto c = recordSubmit(kit::guardedSubmit(submit, widget.get(), make), &third);
        widget.reset();
        gate.release();
        QTRY_VERIFY(third.done);
        QVERIFY(third.answer && third.answer->dropped);
        QVERIFY(!submit.busy());
    }

    // Guards over one shared state are one guard: one made while another's request runs is busy,
    // and every guard still there is told when that request ends, also once its own guard has gone
    // (which is told nothing more). A guard of its own is not one of them.
    void guardsOverASharedStateAreOne()
    {
        kit::InFlight::Shared orders;
        auto first = std::make_unique<kit::InFlight>(orders);
        QList<bool> firstTold;
        first->setOnBusyChanged([&firstTold](bool busy) { firstTold.append(busy); });
        std::optional<kit::InFlight::Hold> hold = first->tryHold();
        QVERIFY(hold);
        first.reset();

        kit::InFlight second(orders);
        QList<bool> secondTold;
        second.setOnBusyChanged([&secondTold](bool busy) { secondTold.append(busy); });
        QVERIFY(second.busy());
        QVERIFY(!second.tryHold());
        kit::InFlight own;
        QVERIFY(!own.busy());

        hold.reset();
        QCOMPARE(firstTold, QList<bool>{true});
        QCOMPARE(secondTold, QList<bool>{false});
        QVERIFY(!second.busy());
        const std::optional<kit::InFlight::Hold> again = second.tryHold();
        QVERIFY(again);
        QVERIFY(!own.busy());
    }

    // A hall switch: the hall tapped first answers last, and only the newer hall is shown.
    void newerRequestOfAPurposeDropsTheOlder()
    {
        QWidget widget;
        kit::Purpose hall(&widget);
        test_doubles::ReplyGate first, second;
        first.closed = second.closed = true;
        Seen four, six;
        auto a = record(hall.await(request(&first, 4, false)), &four);
        auto b = record(hall.await(request(&second, 6, false)), &six);
        second.release();
        QTRY_VERIFY(six.done);
        QVERIFY(!six.answer.dropped);
        QCOMPARE(six.answer.value, std::optional<int>(6));
        first.release();
        QTRY_VERIFY(four.done);
        QVERIFY(four.answer.dropped);
    }

    void droppedPurposeAnswersNothing()
    {
        QWidget widget;
        kit::Purpose search(&widget);
        test_doubles::ReplyGate gate;
        gate.closed = true;
        Seen seen;
        auto a = record(search.await(request(&gate, 1, false)), &seen);
        search.drop();  // the search field was cleared
        gate.release();
        QTRY_VERIFY(seen.done);
        QVERIFY(seen.answer.dropped);
    }
};

QTEST_MAIN(TstGuarded)
#include "tst_guarded.moc"
