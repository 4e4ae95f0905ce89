// The window's route stack: pages and modal routes, results, handles, barrier and back rules.
#include "engine/navigator.h"

#include <QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

using engine::Navigator;
using engine::Route;

namespace {

// Records the outcome of an awaited route without blocking the test.
struct Outcome {
    // Empty until the awaited route finishes. An engaged optional holding an invalid QVariant
    // means the route closed without a result, so tests check the two states separately.
    std::optional<QVariant> value;
    QStringList stackSeenOnResume;
};

// QCoro tasks start at once, so this runs up to the co_await inside the call and continues when
// the route finishes. The out and nav pointers are used after that point and must still be valid
// then.
QCoro::Task<void> record(QCoro::Task<QVariant> task, Outcome* out, Navigator* nav)
{
    QVariant v = co_await std::move(task);
    out->value = v;
    // Read at the moment of resumption, so a test can tell whether the route had already left the
    // stack when its result was delivered.
    out->stackSeenOnResume = nav->routeNames();
}

// The outer optional says that the await has finished, the inner one whether it brought an amount.
// One level could not tell a task still pending from one that ended with no amount.
QCoro::Task<void> recordAmount(QCoro::Task<std::optional<double>> task, std::optional<std::optional<double>>* out)
{
    *out = co_await std::move(task);
}

// The text serves as label and object name, so a test can read back which path the generator built
// the page for.
QWidget* page(const QString& text)
{
    auto* w = new QLabel(text);
    w->setObjectName(text);
    return w;
}

// A dialog of fixed size, for the barrier tests.
QWidget* box()
{
    auto* w = new QLabel(QStringLiteral("dialog"));
    w->setFixedSize(200, 100);
    return w;
}

Route::ModalOptions modal(bool barrier = true, bool back = true)
{
    Route::ModalOptions o;
    o.barrierDismissible = barrier;
    o.backDismissible = back;
    return o;
}

}  // namespace

// Results are checked straight after the call that closes a route, with no turn of the event loop
// between, so delivering them later would break these tests.
class TestNavigator : public QObject {
    Q_OBJECT
private:
    Navigator* nav = nullptr;

private slots:
    // Qt Test calls this before each test function and each data row, so every case starts with
    // the single route "/" at depth 1.
    void init()
    {
        nav = new Navigator;
        // The expected positions in the barrier and centring tests are worked out from this size.
        nav->resize(390, 844);
        // Pages are chosen by path alone, so "/deposit?tab=2" builds the "/deposit" page. The
        // builder copies the path because the local string is gone once the generator returns.
        nav->setRouteGenerator([](const engine::RouteSettings& s) -> engine::PageBuilder {
            const QString path = engine::routes::pathOf(s.name);
            if (path == QLatin1String("/") || path == QLatin1String("/register")
                || path == QLatin1String("/deposit"))
                return [path] { return page(path); };
            // An empty builder marks the name as unknown, and the navigator then pushes nothing
            // for it.
            return {};
        });
        nav->openNamed(QStringLiteral("/"));
        nav->show();
    }
    void cleanup()
    {
        delete nav;
        nav = nullptr;
    }

    void popDeliversResultToTheAwaitingCaller()
    {
        // Declared before the task that writes to it, so it is destroyed after that task.
        Outcome out;
        auto task = record(nav->pushModal(box(), modal()), &out, nav);
        QCOMPARE(nav->routeNames(), (QStringList{"/", "<modal>"}));
        QVERIFY(!out.value);
        QVERIFY(nav->pop(42));
        QVERIFY(out.value);
        QCOMPARE(out.value->toInt(), 42);
        // The caller resumes on the stack without the popped route.
        QCOMPARE(out.stackSeenOnResume, QStringList{"/"});
    }

    // A typed result is the value only when the route closed with one of that type: a text or a
    // whole number where an amount was asked for is no amount.
    void typedResult_data()
    {
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<bool>("hasAmount");
        QTest::addColumn<double>("amount");
        QTest::newRow("an amount") << QVariant(150.5) << true << 150.5;
        QTest::newRow("zero is an amount") << QVariant(0.0) << true << 0.0;
        // An invalid QVariant stands for no result, while the 0.0 row above makes sure a zero
        // amount is not mistaken for one.
        QTest::newRow("closed without a result") << QVariant() << false << 0.0;
        QTest::newRow("a text that reads as a number") << QVariant(QStringLiteral("150")) << false << 0.0;
        QTest::newRow("a whole number") << QVariant(150) << false << 0.0;
    }
    void typedResult()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(bool, hasAmount);
        QFETCH(double, amount);
        QPointer<Route> r = nav->openModal(box(), modal());
        std::optional<std::optional<double>> seen;
        auto t = recordAmount(r->resultAs<double>(), &seen);
        r->close(closedWith);
        // Checks the outer optional: the await must end even when the value has the wrong type.
        QVERIFY(seen.has_value());
        QCOMPARE(seen->has_value(), hasAmount);
        if (hasAmount)
            QCOMPARE(**seen, amount);
    }

    void handleClosesTheExactDialogUnderAnother()
    {
        Outcome first;
        // A lies under B when it is closed, so close() has to act on its own route and not on the
        // top of the stack.
        Route* a = nav->openModal(box(), modal(), QStringLiteral("A"));
        auto t = record(a->result(), &first, nav);
        QPointer<Route> b = nav->openModal(box(), modal(), QStringLiteral("B"));
        QVERIFY(a->close(QStringLiteral("done")));
        QCOMPARE(nav->routeNames(), (QStringList{"/", "B"}));
        QCOMPARE(first.value->toString(), QStringLiteral("done"));
        QVERIFY(b && b->isCurrent());
        // Closing a route that already left is refused and changes nothing.
        QVERIFY(!a->close());
        QCOMPARE(nav->depth(), 2);
    }

    void awaitingAFinishedRouteCompletesAtOnce()
    {
        QPointer<Route> r = nav->openModal(box(), modal());
        auto later = r->result();  // taken while open
        r->close(7);
        // Recording starts only after the route has closed, so the task must have kept the 7 and
        // complete without suspending.
        Outcome out;
        auto t = record(std::move(later), &out, nav);
        QCOMPARE(out.value->toInt(), 7);
    }

    void barrierTap_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<int>("depthAfter");
        QTest::newRow("dismissible, tap outside") << true << QPoint(10, 10) << 1;
        // The dialog covers x 95 to 294 and y 372 to 471, so (195, 422) hits it and (10, 10) does
        // not. Depth 2 means the dialog is still open, 1 that it was dismissed.
        QTest::newRow("dismissible, tap on dialog") << true << QPoint(195, 422) << 2;
        QTest::newRow("not dismissible, tap outside") << false << QPoint(10, 10) << 2;
    }
    void barrierTap()
    {
        QFETCH(bool, dismissible);
        QFETCH(QPoint, where);
        QFETCH(int, depthAfter);
        Route* r = nav->openModal(box(), modal(dismissible));
        // (390 - 200) / 2 = 95 and (844 - 100) / 2 = 372.
        QCOMPARE(r->content()->geometry(), QRect(95, 372, 200, 100));  // centred in the window
        // The click goes to the deepest child under the point, in that child's own coordinates, so
        // it reaches whatever is really on top there.
        QTest::mouseClick(nav->childAt(where), Qt::LeftButton, {},
                          nav->childAt(where)->mapFrom(nav, where));
        QCOMPARE(nav->depth(), depthAfter);
    }

    void fillPlacementCountsContentBackgroundAsBarrier()
    {
        // A full-window transparent content with a panel in its middle, as the dialog kits build.
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        auto* panel = new QPushButton(QStringLiteral("panel"));
        panel->setFixedSize(200, 100);
        layout->addWidget(panel, 0, Qt::AlignCenter);
        auto opts = modal();
        // With Fill the content covers the whole window, so a click beside the panel lands on the
        // content itself and must still count as a barrier tap.
        opts.placement = Route::Placement::Fill;
        Route* r = nav->openModal(content, opts);
        QCOMPARE(content->geometry(), nav->rect());
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(nav->depth(), 2);
        QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(nav->depth(), 1);
        QVERIFY(!r || !r->isActive());
    }

    void backRequest_data()
    {
        QTest::addColumn<bool>("backDismissible");
        QTest::addColumn<int>("depthAfter");
        QTest::newRow("dismissible") << true << 1;
        QTest::newRow("refuses back") << false << 2;
    }
    void backRequest()
    {
        QFETCH(bool, backDismissible);
        QFETCH(int, depthAfter);
        // The barrier stays dismissible in both rows, so only the back flag can make the
        // difference.
        nav->openModal(box(), modal(true, backDismissible));
        QTest::keyClick(nav->current()->layer(), Qt::Key_Escape);
        QCOMPARE(nav->depth(), depthAfter);
    }

    void willPopDecidesBackRequests()
    {
        int asked = 0;
        auto opts = modal();
        // The first request raises asked to 1 and is refused, the second raises it to 2 and closes
        // the dialog. The final count also shows that each request asks just once.
        opts.willPop = [&asked] { return ++asked > 1; };
        nav->openModal(box(), opts);
        QVERIFY(!nav->maybePop());
        QVERIFY(nav->maybePop());
        QCOMPARE(asked, 2);
    }

    void lastRouteIsNeverPopped()
    {
        QVERIFY(!nav->maybePop());
        QVERIFY(!nav->pop());
        // The predicate matches no route, so only the rule about the last route stops the popping.
        nav->popUntil(engine::routes::none());
        QCOMPARE(nav->routeNames(), QStringList{"/"});
    }

    void namedRoutesIgnoreTheQueryAndUnknownNamesPushNothing()
    {
        // Created after init() has opened "/", so that push is not counted. Of the three names
        // tried below, only "/deposit?tab=2" may emit the signal.
        QSignalSpy changed(nav, &Navigator::stackChanged);
        QVERIFY(nav->openNamed(QStringLiteral("/deposit?tab=2")));
        QCOMPARE(nav->current()->name(), QStringLiteral("/deposit?tab=2"));
        QCOMPARE(qobject_cast<QLabel*>(nav->current()->content())->text(), QStringLiteral("/deposit"));
        QVERIFY(!nav->openNamed(QStringLiteral("/share")));
        Outcome out;
        // An unknown name must still complete the task, with an invalid value, or the caller would
        // wait for ever.
        auto t = record(nav->pushNamed(QStringLiteral("/nowhere")), &out, nav);
        QVERIFY(out.value && !out.value->isValid());
        QCOMPARE(nav->depth(), 2);
        QCOMPARE(changed.count(), 1);
    }

    void pushNamedAndRemoveUntil_data()
    {
        QTest::addColumn<bool>("keepHome");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("remove all") << false << QStringList{"/"};
        // The search stops at the old "/", which stays, and the new "/" goes on top of it. In the
        // other row the old one is removed too, which is allowed here because a new route takes
        // its place.
        QTest::newRow("until home") << true << QStringList{"/", "/"};
    }
    void pushNamedAndRemoveUntil()
    {
        QFETCH(bool, keepHome);
        QFETCH(QStringList, expected);
        nav->openNamed(QStringLiteral("/register"));
        Outcome dialogOutcome;
        auto t = record(nav->pushModal(box(), modal()), &dialogOutcome, nav);
        Route* home = nav->pushNamedAndRemoveUntil(
            QStringLiteral("/"), keepHome ? engine::routes::withName("/") : engine::routes::none());
        QVERIFY(home && home->isCurrent());
        QCOMPARE(nav->routeNames(), expected);
        // Removed routes finish too, with no result, so no caller waits for ever.
        QVERIFY(dialogOutcome.value && !dialogOutcome.value->isValid());
    }

    void popUntilStopsAtTheMatchingRoute()
    {
        nav->openNamed(QStringLiteral("/register"));
        nav->openNamed(QStringLiteral("/deposit"));
        nav->openModal(box(), modal());
        nav->popUntil(engine::routes::withName("/register"));
        QCOMPARE(nav->routeNames(), (QStringList{"/", "/register"}));
    }

    void replaceKeepsThePosition()
    {
        Route* reg = nav->openNamed(QStringLiteral("/register"));
        nav->openModal(box(), modal(), QStringLiteral("D"));
        Route* dep = nav->replaceNamed(reg, QStringLiteral("/deposit"));
        QVERIFY(dep);
        QCOMPARE(nav->routeNames(), (QStringList{"/", "/deposit", "D"}));
        // This replaces the top route, which is the dialog D, and leaves "/deposit" below it
        // alone.
        QVERIFY(nav->pushReplacementNamed(QStringLiteral("/register")));
        QCOMPARE(nav->routeNames(), (QStringList{"/", "/deposit", "/register"}));
    }

    void coveredPagesAreHiddenButPagesUnderADialogStayVisible()
    {
        Route* home = nav->routes().first();
        Route* reg = nav->openNamed(QStringLiteral("/register"));
        QVERIFY(!home->layer()->isVisible());
        Route* dlg = nav->openModal(box(), modal());
        QVERIFY(reg->layer()->isVisible());
        QVERIFY(dlg->layer()->isVisible());
        QCOMPARE(dlg->layer()->geometry(), nav->rect());
        // The first pop removes the dialog and the second "/register", which uncovers the home
        // page again.
        nav->pop();
        nav->pop();
        QVERIFY(home->layer()->isVisible());
    }

    void routeLeavesWhenItsWidgetIsDeleted()
    {
        Route* r = nav->openModal(box(), modal());
        Outcome out;
        auto t = record(r->result(), &out, nav);
        // Deleting the content directly, without pop() or close(), must still take the route off
        // the stack and finish its result.
        delete r->content();
        QCOMPARE(nav->depth(), 1);
        QVERIFY(out.value);
    }

    void ofFindsTheHoldingNavigator()
    {
        Route* r = nav->openModal(box(), modal());
        QCOMPARE(Navigator::of(r->content()), nav);
        // The label has no parent, so no navigator holds it and the lookup falls back to the root
        // one.
        QLabel stray;
        QCOMPARE(Navigator::of(&stray), Navigator::root());
    }

    void resizeFollowsTheWindow()
    {
        Route* r = nav->openModal(box(), modal());
        // Created after the dialog is open, so it counts only the signals caused by the resize
        // below.
        QSignalSpy resized(r, &Route::layerResized);
        nav->resize(820, 1180);
        QCOMPARE(r->layer()->size(), QSize(820, 1180));
        QCOMPARE(r->content()->geometry().center(), QRect(0, 0, 820, 1180).center());
        QVERIFY(resized.count() >= 1);
    }

    // Regression: a dialog of fixed width whose layout wished to be wider was placed by its wish
    // (off centre) and given the height of the wider box (its wrapped text cut off).
    void fixedWidthContentIsCentredAtItsWidth()
    {
        auto* dialog = new QWidget;
        dialog->setFixedWidth(300);
        auto* column = new QVBoxLayout(dialog);
        auto* text = new QLabel(QStringLiteral("A message long enough to wrap over several lines inside a box that "
                                               "is three hundred pixels wide, and longer still."));
        text->setWordWrap(true);
        column->addWidget(text);
        text->setContentsMargins(16, 8, 16, 8);
        QFont font = text->font();
        font.setPixelSize(16);
        text->setFont(font);
        // A wrapping label wishes for a wider box than the dialog allows.
        QVERIFY(dialog->sizeHint().width() > 300);
        Route* r = nav->openModal(dialog, modal());
        // Lets posted layout requests run first, so the geometry checked is the settled one.
        QCoreApplication::processEvents();
        QCOMPARE(dialog->width(), 300);
        // At 300 wide in a 390 window the dialog spans x 45 to 344, and both centres come out as
        // 194.
        QCOMPARE(dialog->geometry().center().x(), QRect(0, 0, 390, 844).center().x());
        // Any less than the height needed at 300 wide would cut off the wrapped text.
        QVERIFY(dialog->height() >= dialog->heightForWidth(300));
        Q_UNUSED(r);
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
