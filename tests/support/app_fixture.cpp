/*
 * Gives each test a known starting state, although the program keeps its state in process-wide
 * singletons. freshProcess installs the test doubles and resets those singletons; AppFixture
 * builds on it, pointing the HTTP client at its own local site and, if the options ask, logging in
 * and opening a navigator window. The free functions serve tests that run the main routine
 * themselves. Because the state is shared by the process, two fixtures must not live at once.
 */
#include "support/app_fixture.h"

#include "engine/localization.h"
#include "main.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "networking/http_connect.h"
#include "networking/socket_io_connect.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "services/game_manager.h"
#include "services/session_flow.h"
#include "services/settings.h"
#include "util/user.h"

#include <QTest>

namespace test_support {

test_doubles::Doubles freshProcess()
{
    test_doubles::Doubles doubles = test_doubles::installAll();
    AuthManager::instance().resetForTesting();
    Settings::instance().resetForTesting();
    HttpConnect::instance().resetForTesting();
    // What an earlier test's games left in provider wallets is no concern of this one.
    GameManager::instance().resetForTesting();
    session_flow::resetForTesting();
    main_routine::resetForTesting();
    MalaysiaHomePage::resetForTesting();
    // English on screen, and nothing saved: the switch back is not a choice of the player.
    engine::Localization::instance().setLocale(QStringLiteral("en"));
    // Cleared only after setLocale, so nothing the switch may have saved remains; tests compare
    // writtenKeys with an empty list after start-up.
    doubles.preferences->values.clear();
    doubles.preferences->writtenKeys.clear();
    SocketIOConnect& channel = SocketIOConnect::instance();
    channel.resetForTesting();
    // Nothing listens there, and no retry comes within a test's time.
    channel.setOrigin(QUrl(QStringLiteral("http://127.0.0.1:1")));
    channel.setReconnectDelay(std::chrono::hours(1));
    return doubles;
}

void endProcess() { platform::services().resetForTesting(); }

void restartSettings() { Settings::instance().resetForTesting(); }

void forgetStartUp() { main_routine::resetForTesting(); }

void pushTo(const QUrl& origin)
{
    SocketIOConnect& channel = SocketIOConnect::instance();
    channel.resetForTesting();
    channel.setOrigin(origin);
}

void endPush() { SocketIOConnect::instance().resetForTesting(); }

void logIn(const QString& token, const QString& account)
{
    AuthManager::instance().setToken(token);
    User user;
    user.account = account;
    AuthManager::instance().setUser(user);
}

AppFixture::AppFixture() : AppFixture(Options{}) {}

// freshProcess runs in the initializer list, before the body, so its reset of HttpConnect cannot
// undo the base URL and time-outs set here.
AppFixture::AppFixture(Options options) : doubles(freshProcess()), timeout_(options.timeout)
{
    HttpConnect::instance().setBaseUrl(site.baseUrl());
    HttpConnect::instance().setTimeouts(options.timeout, options.timeout);
    if (options.loggedIn)
        logIn();
    if (options.window)
        openWindow({}, options.size);
}

// The navigator goes first, so its pages are destroyed while the channel, log-in and HTTP client
// still hold their state.
AppFixture::~AppFixture()
{
    nav.reset();
    engine::Navigator::setRoot(nullptr);
    SocketIOConnect::instance().resetForTesting();
    AuthManager::instance().resetForTesting();
    HttpConnect::instance().resetForTesting();
}

// Without routes, a blank page is opened at "/" and only that path can be built. With routes, no
// page is opened and firstPage is left as it was; the caller opens the first one. The fixture owns
// the returned navigator.
engine::Navigator* AppFixture::openWindow(engine::RouteGenerator routes, QSize size)
{
    nav = std::make_unique<engine::Navigator>();
    engine::Navigator::setRoot(nav.get());
    if (!routes) {
        routes = [](const engine::RouteSettings& settings) -> engine::PageBuilder {
            if (engine::routes::pathOf(settings.name) == QLatin1String("/"))
                return [] { return new QWidget; };
            return {};
        };
        firstPage = new QWidget;
        nav->openPage(firstPage, QStringLiteral("/"));
    }
    nav->setRouteGenerator(std::move(routes));
    nav->resize(size);
    nav->show();
    return nav.get();
}

QStringList AppFixture::routeNames() const { return nav ? nav->routeNames() : QStringList(); }

QWidget* AppFixture::top() const { return nav && nav->current() ? nav->current()->content() : nullptr; }

// Only the second time-out follows silence below two seconds: 300 ms gives 2000 and 300, while
// 5000 ms gives 5000 for both.
void AppFixture::timeOutSoon(std::chrono::milliseconds silence)
{
    HttpConnect::instance().setTimeouts(std::max(silence, std::chrono::milliseconds(2000)), silence);
}

void AppFixture::timeOutLate() { HttpConnect::instance().setTimeouts(timeout_, timeout_); }

// The wait's result is dropped, so the long time-outs return even if the request never arrives.
void AppFixture::timeOutLateOnceRead(const QByteArray& path, int count)
{
    // The client sets a request's time-outs as it sends it, before the site can read it.
    (void)QTest::qWaitFor([this, &path, count] { return site.count(path) >= count; }, kPatientMs);
    timeOutLate();
}

// Fills the store's double only; unlike logIn, it leaves AuthManager untouched.
void AppFixture::storeToken(const QString& token) { doubles.secureStore->values.insert(QStringLiteral("token"), token); }

bool AppFixture::tokenStored() const { return doubles.secureStore->values.contains(QStringLiteral("token")); }

void AppFixture::restartSettings() { test_support::restartSettings(); }

void shutDown() { platform::services().shutdown(); }

}  // namespace test_support
