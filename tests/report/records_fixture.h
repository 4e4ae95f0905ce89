#pragma once
// What the tests of the report centre's record tabs share: the report fixture with the clock of
// Kuala Lumpur (UTC+8, no clock changes), a ringgit site that lists one transaction kind and two
// game platforms, and a tab opened in the report centre's frame at a time the test chooses.

#include "report/report_fixture.h"

#include "kit/snack_bar.h"
#include "malaysia_app/components/report/report_records.h"
#include "support/time_zone.h"

#include <QDateTime>

namespace report_test {

inline const qint64 wednesday = 1715756400;  // Wed 2024-05-15 15:00 in Kuala Lumpur

inline kit::WallClock clockAt(qint64 secs)
{
    return [secs] { return QDateTime::fromSecsSinceEpoch(secs); };
}

struct RecordsFixture : Fixture {
    test_zone::Scope zone;

    explicit RecordsFixture(QSize size = {390, 844}) : Fixture(size)
    {
        zone.use("Asia/Kuala_Lumpur");
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        site.answer("/Transaction/showamountstype",
                    Reply::json(R"({"code":0,"message":"","data":[{"id":7,"title_text":{"en":"Deposit","cn":"存款"}}]})"));
        site.answer("/Game/gamePlatform", Reply::json(R"({"code":0,"message":"","data":[
            {"game_id":12,"title_text":{"en":"Joker","cn":"小丑","ms":"Joker"},"gm":"joker"},
            {"game_id":15,"title_text":{"en":"PG Soft","cn":"PG","ms":"PG Soft"},"gm":"pg"}]})"));
    }

    template <typename Tab>
    Tab* open(qint64 now = wednesday)
    {
        auto* tab = new Tab(clockAt(now));
        MyDialog::square(tab, nav.get());
        QCoreApplication::processEvents();
        return tab;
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

}  // namespace report_test
