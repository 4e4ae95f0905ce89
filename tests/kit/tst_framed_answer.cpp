// The kit's pickers in each layout's dialog frame answer the screen that asked: a tapped entry
// or a confirmed day closes the frame and reaches the screen; a screen that has gone before the
// player chose (the player left it, a page was replaced) hears nothing, and the frame closes all
// the same instead of staying over the window.
#include "kit/choice_picker.h"
#include "kit/date_picker.h"
#include "kit/list_view.h"
#include "kit_fixture.h"
#include "support/day_taps.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <optional>

using namespace kit_tests;

class TstFramedAnswer : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;
    engine::Navigator* nav_ = nullptr;

    // The layout column and whether the screen that asked is still there at the answer.
    static void rows()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("askerStays");
        const QList<QPair<const char*, AppVersion>> layouts{
            {"my", AppVersion::my}, {"origin", AppVersion::origin}, {"t5", AppVersion::t5}};
        for (const auto& [name, layout] : layouts) {
            QTest::addRow("%s, asker stays", name) << int(layout) << true;
            QTest::addRow("%s, asker gone", name) << int(layout) << false;
        }
    }

    // A screen on the window's first page that asks.
    QPointer<QWidget> asker()
    {
        auto* widget = new QLabel(QStringLiteral("asker"), nav_->current()->content());
        widget->show();
        return widget;
    }

private slots:
    void init()
    {
        QFETCH(int, layout);
        app_ = fixtureIn(AppVersion(layout));
        nav_ = openWindow(*app_);
    }
    void cleanup()
    {
        nav_ = nullptr;
        app_.reset();
    }
    void cleanupTestCase() { kit::resetLayoutKitForTesting(); }

    void choiceReachesOnlyAnAskerThatStays_data() { rows(); }
    void choiceReachesOnlyAnAskerThatStays()
    {
        QFETCH(bool, askerStays);
        QPointer<QWidget> context = asker();
        std::optional<int> told;
        kit::PickOptions options;
        options.entries = {{QStringLiteral("First"), {}}, {QStringLiteral("Second"), {}}, {QStringLiteral("Third"), {}}};
        QPointer<engine::Route> route = kit::pickChoice(context, options, [&told](int index) { told = index; });
        QVERIFY(route);
        kit::ListView* list = kit::pickerList(route);
        QVERIFY(list);
        QTest::qWait(0);  // the list has its size
        if (!askerStays)
            delete context;

        const QModelIndex second = list->model()->index(1, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());

        QTRY_VERIFY(!route || !route->isActive());
        QCOMPARE(told, askerStays ? std::optional<int>(1) : std::nullopt);
    }

    void dayReachesOnlyAnAskerThatStays_data() { rows(); }
    void dayReachesOnlyAnAskerThatStays()
    {
        QFETCH(bool, askerStays);
        QPointer<QWidget> context = asker();
        std::optional<QDate> told;
        const kit::DateOffer offer{{}, QDate(1990, 1, 1), QDate(2000, 12, 31), QDate(1995, 6, 15), QLocale::c()};
        QPointer<engine::Route> route =
            kit::pickDate(context, offer, kit::layoutKit().styles().picker, [&told](QDate day) { told = day; });
        QVERIFY(route);
        kit::DatePicker* picker = kit::datePicker(route);
        QVERIFY(picker);
        if (!askerStays)
            delete context;

        QVERIFY(test_support::pickDay(picker, QDate(1997, 3, 9)));

        QTRY_VERIFY(!route || !route->isActive());
        QCOMPARE(told, askerStays ? std::optional<QDate>(QDate(1997, 3, 9)) : std::nullopt);
    }
};

QTEST_MAIN(TstFramedAnswer)
#include "tst_framed_answer.moc"
