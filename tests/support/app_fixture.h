#pragma once
// What a test of the client starts from: the state of a fresh process (every process-wide
// service back to its state at creation, the device doubles registered, English), the REST client
// pointed at a scripted site with long time-outs, the push channel pointed at nothing, and, when
// asked for, a window with the one navigator and a player logged in.
//
// Destroying the fixture closes the window and ends the session, so the next test starts clean.
// Tests that bring their own peer (the push server, the demo site) point the client at it after
// the fixture is made.

#include "doubles/test_doubles.h"
#include "engine/navigator.h"
#include "support/patience.h"
#include "support/scripted_site.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

namespace test_support {

// Every process-wide service back to its state at creation, with a fresh set of device doubles.
// The REST client keeps its address; the push channel is pointed at a closed port and never
// retries within a test.
test_doubles::Doubles freshProcess();

// Lets the device doubles go, as the program's end finds them gone: what a test program does last
// (its cleanupTestCase), so that no double outlives the application that its services talk to.
void endProcess();

// The settings forget what they read, as a restart leaves them: the next read takes the device's
// preferences again.
void restartSettings();

// The start-up forgotten, as a new process finds it: its root window and launch frame closed, the
// codes it read from the link cleared and its stage back to the beginning.
void forgetStartUp();

// The push channel back to its state at creation, pointed at `origin` (a test's own push
// server); the caller sets how soon it retries.
void pushTo(const QUrl& origin);

// The push channel closed and back to its state at creation: what a test with its own push
// server does before the server goes.
void endPush();

// Sets the session the way a completed log-in leaves it (token and a user record).
void logIn(const QString& token = QStringLiteral("tok"), const QString& account = QStringLiteral("alice"));

class AppFixture {
public:
    struct Options {
        bool loggedIn = false;
        // A window with the navigator, its first page "/" a plain widget (a test can tell the
        // page it started with from a "/" that a log-in pushed: the route table makes new ones).
        bool window = false;
        QSize size{390, 844};
        // The REST client's connect and silence time-outs. Long: on a machine busy with other
        // work a process's first frame alone (its shadows blurred, its glyphs drawn) can keep the
        // scripted site, which answers on the same thread, from answering for seconds, and a test
        // that is not about a time-out must not meet one. A test about a time-out sets a short
        // one itself, over a reply that never comes, so that it fires whatever the load.
        std::chrono::milliseconds timeout{30000};
    };

    AppFixture();
    explicit AppFixture(Options options);
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    test_doubles::Doubles doubles;
    ScriptedSite site;
    std::unique_ptr<engine::Navigator> nav;
    QPointer<QWidget> firstPage;

    // Opens the window if the options did not (with `routes` as its route table when given).
    engine::Navigator* openWindow(engine::RouteGenerator routes = {}, QSize size = {390, 844});
    QStringList routeNames() const;
    QWidget* top() const;
    // The widget of type T that is the top route's content or inside its layer.
    template <typename T>
    T* onTop() const
    {
        engine::Route* route = nav ? nav->current() : nullptr;
        if (!route)
            return nullptr;
        if (auto* direct = dynamic_cast<T*>(route->content()))
            return direct;
        QWidget* holder = route->layer() ? route->layer() : route->content();
        if (!holder)
            return nullptr;
        for (QWidget* w : holder->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<T*>(w))
                return found;
        return nullptr;
    }

    // For a test about a time-out: requests sent from now on give up after `silence` without a
    // byte of reply. Give it over a reply that never comes (stalled, held) once what the test does
    // not wait out has come, so that the time-out fires whatever the load and nothing else meets
    // it. The connect phase gets 2 s: the site listens, so a request is on the wire at once and
    // its give-up told as silence; but a request without a body is not always reported sent, and
    // stays in that phase until it gives up.
    void timeOutSoon(std::chrono::milliseconds silence = std::chrono::milliseconds(300));
    // The fixture's own time-outs again, for the requests that follow a time-out.
    void timeOutLate();
    // The same once the site has read `count` requests of `path`: a request sent a turn after the
    // tap that asks for it has then been given the short time-out too. Past kPatientMs it gives
    // up, and the test fails on what it reads.
    void timeOutLateOnceRead(const QByteArray& path, int count);

    // The session token on the device.
    void storeToken(const QString& token);
    bool tokenStored() const;

    // The settings forget what they read, as a restart leaves them: the next read takes the
    // device's preferences again.
    void restartSettings();

private:
    std::chrono::milliseconds timeout_;
};

// What the host does once the application has returned: the device doubles destroyed, in the
// reverse of their order, while the Qt application is still there to take their objects. For a
// test class's cleanupTestCase.
void shutDown();

}  // namespace test_support
