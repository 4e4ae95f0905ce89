#pragma once
// What the tests of the default layout's record pages share: the common fixture with the default
// layout in force, a window and a logged-in player; the site's record pages as JSON; the page
// pushed on the window the way the drawer pushes it; taps on the frame's controls; a date-range
// picker that answers what the test chose. Local times are those of Kuala Lumpur (UTC+8, no clock
// changes).

#include "component/page_navigator.h"
#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "flows/failure_handler.h"
#include "kit/layout_kit.h"
#include "kit/list_view.h"
#include "kit/page_scaffold.h"
#include "flows/records/record_frame.h"
#include "kit/snack_bar.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"
#include "support/range_picks.h"
#include "support/screens.h"
#include "support/time_zone.h"

#include <QCoreApplication>
#include <QTest>

namespace records_test {

using test_support::Reply;
using test_support::RepliesTakenIn;
using test_support::Request;
using test_support::requestsUnderWay;

inline const qint64 wednesday = 1715756400;  // Wed 2024-05-15 15:00 in Kuala Lumpur

inline kit::WallClock clockAt(qint64 secs)
{
    return [secs] { return QDateTime::fromSecsSinceEpoch(secs); };
}

// One page of records as the site answers it: 10 a page.
inline QByteArray pageReply(int current, int last, const QByteArray& records = "")
{
    return R"({"code":0,"message":"","data":{"total":)" + QByteArray::number(last * 10)
        + R"(,"per_page":10,"current_page":)" + QByteArray::number(current) + R"(,"last_page":)"
        + QByteArray::number(last) + R"(,"data":[)" + records + "]}}";
}

// A bank deposit done, and a withdrawal paid, as the inquiry lists them.
inline const QByteArray bankDeposit = R"({"order_id":"D1","amount":"100","fee":"0","actual_amount":"100","status":1,
    "status_text":{"en":"Done","cn":"完成"},"create_time":1715740000,"success_time":0,"level_title":"VIP 1",
    "bank_name":"Maybank","bank_account":"Pellorin Sdn Bhd","bank_no":"5140 1234 5678"})";
inline const QByteArray paidWithdrawal = R"({"order_id":"W1","amount":"50","fee":"1","actual_amount":"-49","status":2,
    "status_text":{"en":"Paid"},"create_time":1715740000,"success_time":1715743600,"player_bank_account":"CIMB",
    "player_bank_no":"7000 1111"})";

// A bet with what every bet carries and the fields of a case (settled, unless the case gives a
// status of its own).
inline QByteArray bet(const QByteArray& fields = R"("game_platform_id":12,"game_name":"Roma")")
{
    const QByteArray status = fields.contains("\"status\"")
        ? QByteArray()
        : QByteArray(R"("status":1,"status_text":{"en":"Settled","cn":"已结算"},)");
    return R"({"order_id":"B1","bet_time":1715740000,"reward_time":1715740100,)" + status + fields + "}";
}

struct Fixture : test_support::AppFixture {
    test_zone::Scope zone;

    explicit Fixture(QSize size = {390, 844})
        : AppFixture(Options{.loggedIn = true, .window = true, .size = size})
    {
        zone.use("Asia/Kuala_Lumpur");
        AuthManager::instance().app().appVersion = AppVersion::origin;
        kit::resetLayoutKitForTesting();
        site.answer("/Game/gamePlatform", Reply::json(R"({"code":0,"message":"","data":[
            {"game_id":12,"title_text":{"en":"Joker","cn":"小丑","ms":"Joker"},"gm":"joker"},
            {"game_id":15,"title_text":{"en":"PG Soft","cn":"PG","ms":"PG Soft"},"gm":"pg"}]})"));
        site.answer("/Transaction/showamountstype",
                    Reply::json(R"({"code":0,"message":"","data":[{"id":7,"title_text":{"en":"Deposit","cn":"存款"}},
                        {"id":9,"title_text":{"en":"Withdrawal fee","cn":"提款手续费"}}]})"));
    }
    ~Fixture() { kit::resetLayoutKitForTesting(); }

    // Pushes the page over the first one, as the drawer does.
    template <typename Page>
    Page* open(qint64 now = wednesday)
    {
        auto* page = new Page(clockAt(now));
        kit::detach(nav->push(page), "record page under test");
        QCoreApplication::processEvents();
        return page;
    }

    QStringList targets(const QByteArray& path) const { return site.targets(path); }
    QString lastTarget(const QByteArray& path) const { return site.lastTarget(path); }

    // The note on show along the bottom of the window, "" when none.
    QString note() const
    {
        kit::SnackBar* bar = kit::SnackBar::current(nav.get());
        return bar ? bar->text() : QString();
    }
};

inline void click(QWidget* w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline QString textOf(QWidget* selector) { return selector ? selector->property("text").toString() : QString(); }
inline bool greyed(QWidget* selector) { return selector && selector->property("greyed").toBool(); }

inline QStringList chipTitles(kit::RecordFrame* frame)
{
    QStringList out;
    for (QWidget* chip : frame->chips())
        out << static_cast<kit::FilterChipButton*>(chip)->text();
    return out;
}
inline void tapChip(kit::RecordFrame* frame, int index) { click(frame->chips().value(index)); }

// Waits until the page has taken the answer of its request.
inline bool settled(kit::RecordFrame* frame)
{
    return QTest::qWaitFor([frame] { return !frame->fetch().busy() && !frame->isWaiting(); }, 5000);
}

inline PageNavigator* pagerOf(kit::RecordFrame* frame) { return qobject_cast<PageNavigator*>(frame->pager()); }

// Whether the list shows the empty view (and no pager).
inline bool showsEmptyView(kit::RecordFrame* frame)
{
    return frame->emptyView() && frame->emptyView()->isVisibleTo(frame) && !frame->list()->isVisibleTo(frame)
        && !frame->pager();
}

using test_support::FakePicker;

// Pictures for a person to look at, beside the test program ("screens").
using test_support::grabScreen;

}  // namespace records_test
