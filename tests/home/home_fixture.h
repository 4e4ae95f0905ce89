#pragma once
// What the home-page tests share: a window with the navigator whose "/" and "/register" routes
// build Malaysia home pages (as the layout's route table does), a scripted site behind the REST
// client, the device doubles, and a fresh session for every test.

#include "doubles/test_doubles.h"
#include "engine/navigator.h"
#include "main.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "networking/http_connect.h"
#include "networking/scripted_server.h"
#include "networking/socket_io_connect.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "services/settings.h"

#include <QTest>
#include <chrono>
#include <memory>

namespace home_test {

using test_http::Reply;
using test_http::Request;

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

struct Fixture {
    test_doubles::Doubles doubles;
    test_http::ScriptedServer site;
    std::unique_ptr<engine::Navigator> nav;

    explicit Fixture(QSize size = {390, 844})
    {
        doubles = test_doubles::installAll();
        AuthManager::instance().resetForTesting();
        Settings::instance().resetForTesting();
        main_routine::resetForTesting();
        MalaysiaHomePage::resetForTesting();
        MalaysiaHomePage::setParts({});
        HttpConnect::instance().setBaseUrl(site.baseUrl());
        HttpConnect::instance().setTimeouts(std::chrono::milliseconds(2000), std::chrono::milliseconds(2000));
        // The wallet card asks the push channel to connect; nothing listens there in these tests
        // and no retry comes within a test's time.
        SocketIOConnect::instance().resetForTesting();
        SocketIOConnect::instance().setOrigin(QUrl(QStringLiteral("http://127.0.0.1:1")));
        SocketIOConnect::instance().setReconnectDelay(std::chrono::hours(1));
        // Answers by path; anything not scripted is an empty success.
        site.handler = [](const Request& request) {
            if (request.path() == "/Me/View")
                return Reply::json(userReply());
            if (request.path() == "/Site/slideshowList")
                return Reply::json(slidesReply(0));
            return Reply::json(R"({"code":0,"message":"","data":null})");
        };
        nav = std::make_unique<engine::Navigator>();
        engine::Navigator::setRoot(nav.get());
        nav->setRouteGenerator(&homeRoutes);
        nav->resize(size);
        nav->show();
    }
    ~Fixture()
    {
        nav.reset();
        engine::Navigator::setRoot(nullptr);
        SocketIOConnect::instance().resetForTesting();
        AuthManager::instance().resetForTesting();
        MalaysiaHomePage::setParts({});
    }

    void storeToken(const QString& token) { doubles.secureStore->values.insert(QStringLiteral("token"), token); }
    bool tokenStored() const { return doubles.secureStore->values.contains(QStringLiteral("token")); }
    void setStartLink(const QString& link)
    {
        doubles.deepLinks->initial = QUrl(link);
        main_routine::getUrlSchemeCode();
    }
    int requestsTo(const QByteArray& path) const
    {
        int n = 0;
        for (const Request& r : site.requests)
            n += r.path() == path;
        return n;
    }

    MalaysiaHomePage* open(const QString& route = QStringLiteral("/"))
    {
        engine::Route* r = nav->pushNamedAndRemoveUntil(route, engine::routes::none());
        return r ? qobject_cast<MalaysiaHomePage*>(r->content()) : nullptr;
    }
    MalaysiaHomePage* topPage() const
    {
        return nav->current() ? qobject_cast<MalaysiaHomePage*>(nav->current()->content()) : nullptr;
    }
    // The widget of type T inside the top route, if any.
    template <typename T>
    T* onTop() const
    {
        engine::Route* top = nav->current();
        if (!top)
            return nullptr;
        if (auto* direct = dynamic_cast<T*>(top->content()))
            return direct;
        if (!top->layer())
            return nullptr;
        for (QWidget* w : top->layer()->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<T*>(w))
                return found;
        return nullptr;
    }
    // Logs a user in the way a successful log-in leaves the session.
    void logIn(const QString& token = QStringLiteral("tok"))
    {
        AuthManager::instance().setToken(token);
        User user;
        user.account = QStringLiteral("alice");
        AuthManager::instance().setUser(user);
    }
};

}  // namespace home_test
