#pragma once
// What the session tests share: the device doubles, a scripted site answering by path, and a
// window whose navigator holds one page named "/" (the route table gives a fresh plain page for
// "/", so a test can tell the page it started with from the one a log-in pushed).

#include "doubles/test_doubles.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/my_dialog.h"
#include "networking/http_connect.h"
#include "networking/scripted_server.h"
#include "services/auth_manager.h"
#include "services/settings.h"

#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <memory>

namespace session_tests {

inline QByteArray envelope(int code, const QString& message, const QJsonValue& data = QJsonValue::Null)
{
    return QJsonDocument(QJsonObject{{"code", code}, {"message", message}, {"data", data}}).toJson(QJsonDocument::Compact);
}
inline test_http::Reply loginOk(const QString& token)
{
    return test_http::Reply::json(envelope(0, QString(), QJsonObject{{"token", token}}));
}
inline test_http::Reply refused(const QString& message) { return test_http::Reply::json(envelope(1, message)); }

// The site: replies queued per path, taken in order; a path with nothing queued answers an empty
// success (the app download panel's addresses and the like).
struct Site {
    test_http::ScriptedServer server;
    QMap<QByteArray, QList<test_http::Reply>> replies;

    Site()
    {
        server.handler = [this](const test_http::Request& request) {
            QList<test_http::Reply>& queue = replies[request.path()];
            if (!queue.isEmpty())
                return queue.takeFirst();
            return test_http::Reply::json(envelope(0, QString()));
        };
    }
    void reply(const QByteArray& path, test_http::Reply r) { replies[path].append(std::move(r)); }
    QList<test_http::Request> requestsTo(const QByteArray& path) const
    {
        QList<test_http::Request> out;
        for (const test_http::Request& r : server.requests)
            if (r.path() == path)
                out.append(r);
        return out;
    }
    static QJsonObject body(const test_http::Request& r) { return QJsonDocument::fromJson(r.body).object(); }
};

struct Window {
    std::unique_ptr<engine::Navigator> nav;
    QPointer<QWidget> firstPage;

    explicit Window(QSize size = {390, 844}) : nav(std::make_unique<engine::Navigator>())
    {
        engine::Navigator::setRoot(nav.get());
        nav->setRouteGenerator([](const engine::RouteSettings& settings) -> engine::PageBuilder {
            if (engine::routes::pathOf(settings.name) == QLatin1String("/"))
                return [] { return new QWidget; };
            return {};
        });
        nav->resize(size);
        firstPage = new QWidget;
        nav->openPage(firstPage, QStringLiteral("/"));
        nav->show();
    }
    ~Window() { engine::Navigator::setRoot(nullptr); }
    QStringList names() const { return nav->routeNames(); }
    QWidget* top() const { return nav->current() ? nav->current()->content() : nullptr; }
};

// The message box on top of the stack, if that is what is on top.
inline DialogBunnyGirl* topMessage(const Window& w)
{
    QWidget* top = w.top();
    if (!top)
        return nullptr;
    if (auto* box = qobject_cast<DialogBunnyGirl*>(top))
        return box;
    return top->findChild<DialogBunnyGirl*>();
}

// Types text into a widget as a player would: ASCII as key presses, anything else as text that an
// input method commits.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, char(c.unicode()));
        } else if (c == u' ') {
            QTest::keyClick(widget, Qt::Key_Space, Qt::NoModifier);
        } else {
            QInputMethodEvent event;
            event.setCommitString(QString(c));
            QCoreApplication::sendEvent(widget, &event);
        }
    }
}

// Fresh doubles, session and settings, the client pointed at the site.
inline test_doubles::Doubles resetAll(const Site& site)
{
    test_doubles::Doubles doubles = test_doubles::installAll();
    HttpConnect::instance().setBaseUrl(site.server.baseUrl());
    HttpConnect::instance().client().clearHeaders();
    AuthManager::instance().resetForTesting();
    Settings::instance().resetForTesting();
    engine::Localization::instance().setLocale(QStringLiteral("en"));
    return doubles;
}

}  // namespace session_tests
