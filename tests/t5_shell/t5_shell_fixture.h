#pragma once
// What the template-5 home page, bottom bar and drawer tests share: the common fixture with the
// template-5 layout in force and a window on the application's route table; the home page's
// parts replaced by recorders (the forms and sheets say that they were asked for, and over
// what); pages plugged into the template-5 routes as plain labels named after their page.

#include "engine/navigator.h"
#include "kit/kit_fixture.h"
#include "my_app.h"
#include "session/session_fixture.h"
#include "services/auth_manager.h"
#include "shell/shell_fixture.h"
#include "support/app_fixture.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/page/t5_page_table.h"
#include "template5_app/page/t5_routes.h"

#include <QLabel>
#include <list>
#include <memory>
#include <optional>

namespace t5_shell_tests {

using shell_tests::closeDatabases;
using shell_tests::member;
using shell_tests::ok;

// What the home page's form and sheet parts were asked to open, in order: "log-in",
// "sign-up" or "sign-up <code>", "password", "contacts".
struct Asked {
    QStringList forms;
};

inline T5HomeParts recordingParts(Asked& asked)
{
    T5HomeParts parts = T5HomePage::parts();
    parts.logIn = [&asked](QWidget*) { asked.forms << QStringLiteral("log-in"); };
    parts.signUp = [&asked](QWidget*, const std::optional<QString>& code) {
        asked.forms << (code ? QStringLiteral("sign-up ") + *code : QStringLiteral("sign-up"));
    };
    parts.changePassword = [&asked](QWidget*) { asked.forms << QStringLiteral("password"); };
    parts.contacts = [&asked](QWidget*) { asked.forms << QStringLiteral("contacts"); };
    return parts;
}

// A page that plugged in: a label named after its page.
inline QWidget* fakePage(const QString& name)
{
    auto* page = new QLabel(name);
    page->setObjectName(name);
    return page;
}

// The template-5 layout in force, a window on the application's route table, the home page's
// parts recording, and `pages` plugged into the template-5 routes; everything put back after.
class T5App {
public:
    explicit T5App(QSize size = {390, 844}, QList<default_routes::Page> pages = {})
        : app(std::make_unique<test_support::AppFixture>())
    {
        kit_tests::useLayout(AppVersion::t5);
        app->openWindow(&MyApp::setRoutes, size);
        saved = T5HomePage::parts();
        recording.emplace(recordingParts(asked));
        for (default_routes::Page page : pages) {
            const QString name = QStringLiteral("page%1").arg(int(page));
            plugged.emplace_back(page, [name] { return fakePage(name); });
        }
    }
    ~T5App()
    {
        recording.reset();
        while (!plugged.empty())
            plugged.pop_back();
        app.reset();
    }

    static QString nameOf(default_routes::Page page) { return QStringLiteral("page%1").arg(int(page)); }

    T5HomePage* openHome(const QString& name = QStringLiteral("/"))
    {
        engine::Route* route = app->nav->pushNamedAndRemoveUntil(name, engine::routes::none());
        return route ? qobject_cast<T5HomePage*>(route->content()) : nullptr;
    }

    // The home pages on the stack, bottom up.
    QList<T5HomePage*> homePages() const
    {
        QList<T5HomePage*> pages;
        for (engine::Route* route : app->nav->routes())
            if (auto* home = qobject_cast<T5HomePage*>(route->content()))
                pages.append(home);
        return pages;
    }

    std::unique_ptr<test_support::AppFixture> app;
    Asked asked;
    T5HomeParts saved;
    std::optional<t5_pages::ScopedHomeParts> recording;
    std::list<t5_pages::ScopedPage> plugged;
};

}  // namespace t5_shell_tests
