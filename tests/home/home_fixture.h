#pragma once
// What the home-page tests share: the common fixture (tests/support) with a navigator whose "/"
// and "/register" routes build Malaysia home pages (as the layout's route table does).

#include "engine/navigator.h"
#include "main.h"
#include "malaysia_app/my_routes.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "networking/http_connect.h"
#include "networking/socket_io_connect.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "support/app_fixture.h"

#include <QTest>
#include <chrono>
#include <memory>

namespace home_test {

using test_support::Reply;
using test_support::Request;

inline QByteArray userReply(const QByteArray& account = "alice", qint64 created = 1700000000)
{
    return R"({"code":0,"message":"","data":{"account":")" + account +
           R"(","nickname":"Ally","withdrawal_flag":"0","role":{"type":"member","name":"M"},"create_time":)" +
           QByteArray::number(created) + R"(,"last_login_time":1700003600}})";
}
inline QByteArray slidesReply(int count = 2)
{
    QByteArray items;
    for (int i = 0; i < count; ++i)
        items += (i ? "," : "") + QByteArray(R"({"ImageUrl":"s)") + QByteArray::number(i) + R"(.png","game_url":{}})";
    return R"({"code":0,"message":"","data":[)" + items + "]}";
}

// The home page's routes, built the way the layout's route table fills the slots.
inline engine::PageBuilder homeRoutes(const engine::RouteSettings& settings)
{
    const QString path = engine::routes::pathOf(settings.name);
    if (path == QStringLiteral("/"))
        return [] { return new MalaysiaHomePage(false, std::nullopt, std::nullopt, false, false); };
    if (path == QStringLiteral("/register"))
        return [] { return new MalaysiaHomePage(true, main_routine::startCode(), std::nullopt, true, false); };
    if (path == QStringLiteral("/promotion"))
        return [] { return new MalaysiaHomePage(false, std::nullopt, std::nullopt, true, true); };
    if (path == QStringLiteral("/deposit"))
        return [] { return new MalaysiaHomePage(false, std::nullopt, 2, true, false); };
    return {};
}

// A home-page test: the common fixture with the home routes, the parts of the page cleared, and
// a site that answers the user and an empty slide list (anything else is an empty success).
struct Fixture : test_support::AppFixture {
    explicit Fixture(QSize size = {390, 844}) : AppFixture(Options{})
    {
        parts.emplace(MalaysiaHomeParts{});
        site.handler = [](const Request& request) {
            if (request.path() == "/Me/View")
                return Reply::json(userReply());
            if (request.path() == "/Site/slideshowList")
                return Reply::json(slidesReply(0));
            return Reply::json(R"({"code":0,"message":"","data":null})");
        };
        openWindow(&homeRoutes, size);
    }
    ~Fixture() { parts.reset(); }

    // The home pages are built from `only` until the next call or the fixture's end.
    void useParts(MalaysiaHomeParts only) { parts.emplace(std::move(only)); }

    // The layout's own parts.
    const MalaysiaHomeParts layoutParts = MalaysiaHomePage::parts();
    std::optional<my_routes::ScopedHomeParts> parts;

    void setStartLink(const QString& link)
    {
        doubles.deepLinks->initial = QUrl(link);
        main_routine::getUrlSchemeCode();
    }
    int requestsTo(const QByteArray& path) const { return site.count(path); }

    MalaysiaHomePage* open(const QString& route = QStringLiteral("/"))
    {
        engine::Route* r = nav->pushNamedAndRemoveUntil(route, engine::routes::none());
        return r ? qobject_cast<MalaysiaHomePage*>(r->content()) : nullptr;
    }
    MalaysiaHomePage* topPage() const
    {
        return nav->current() ? qobject_cast<MalaysiaHomePage*>(nav->current()->content()) : nullptr;
    }
    // Logs a user in the way a successful log-in leaves the session.
    void logIn(const QString& token = QStringLiteral("tok")) { test_support::logIn(token); }
};

}  // namespace home_test
