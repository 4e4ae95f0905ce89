#pragma once
// What the default layout's shell tests share: the common fixture with the default layout in
// force and a window whose route table is the application's, and the site's envelopes; typing
// and tapping as the session and kit tests do.

#include "dialog/err_msg_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/kit_fixture.h"
#include "kit/layout_kit.h"
#include "my_app.h"
#include "pages/home_page.h"
#include "platform/registry.h"
#include "session/session_fixture.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(test_support::Reply)

namespace shell_tests {

using kit_tests::tapBeside;
using session_tests::envelope;
using session_tests::loginOk;
using session_tests::refused;
using session_tests::typeText;

inline test_support::Reply ok(const QJsonValue& data) { return test_support::Reply::json(envelope(0, {}, data)); }
inline test_support::Reply member(const QString& account)
{
    return ok(QJsonObject{{"account", account},
                          {"nickname", account},
                          {"withdrawal_flag", "0"},
                          {"role", QJsonObject{{"type", "member"}, {"name", "M"}}},
                          {"create_time", 1700000000},
                          {"last_login_time", 1700003600}});
}

inline void useDefaultLayout() { kit_tests::useLayout(AppVersion::origin); }

// The default layout in force and a window on the application's route table, nothing opened.
inline std::unique_ptr<test_support::AppFixture> shellApp(QSize size = {390, 844})
{
    auto app = std::make_unique<test_support::AppFixture>();
    useDefaultLayout();
    app->openWindow(&MyApp::setRoutes, size);
    return app;
}

// The message of the error box on top, if that is what is on top.
inline std::optional<QString> errorOnTop(const test_support::AppFixture& app)
{
    if (auto* box = app.onTop<ErrMsgDialog>())
        return box->message();
    return std::nullopt;
}

// Closes the databases a test opened through the device's SQLite (the shared picture cache):
// the service must not close them after the SQL layer has gone at exit.
inline void closeDatabases()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        platform::services().sqlite().close(name);
}

// The page of `name` (the home page by default) alone on the stack, as the start or a log-in
// leaves it; null when that is not a home page.
inline HomePage* openHome(test_support::AppFixture& app, const QString& name = QStringLiteral("/"))
{
    engine::Route* route = app.nav->pushNamedAndRemoveUntil(name, engine::routes::none());
    return route ? qobject_cast<HomePage*>(route->content()) : nullptr;
}

// The home pages on the stack, bottom up.
inline QList<HomePage*> homePages(const test_support::AppFixture& app)
{
    QList<HomePage*> pages;
    for (engine::Route* route : app.nav->routes())
        if (auto* home = qobject_cast<HomePage*>(route->content()))
            pages.append(home);
    return pages;
}

}  // namespace shell_tests
