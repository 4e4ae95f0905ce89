#pragma once
// What the tests of the default point centre's account pages share: the common fixture with the
// default layout in force, a window and a logged-in player, the site's currency, and the page
// under test pushed over the first page the way the drawer and the hub push it.

#include "dialog/model_dialog.h"
#include "engine/navigator.h"
#include "kit/form_field.h"
#include "kit/kit_fixture.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"
#include "support/screens.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

Q_DECLARE_METATYPE(test_support::Reply)

namespace account_tests {

using test_support::Reply;

struct Fixture : test_support::AppFixture {
    explicit Fixture(QSize size = {390, 844})
        : AppFixture(Options{.loggedIn = true, .window = true, .size = size})
    {
        kit_tests::useLayout(AppVersion::origin);
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
    }

    template <typename Page>
    Page* open(Page* page)
    {
        nav->openPage(page);
        QCoreApplication::processEvents();
        return page;
    }

    // The text of the message dialog on top; none when it is not on top.
    std::optional<QString> messageOnTop() const
    {
        if (auto* box = onTop<ModelDialog>())
            return box->message();
        return std::nullopt;
    }
};

// Types `text` over what a form field holds, the way the player does (the field checks it).
inline void retype(kit::FormField* field, const QString& text)
{
    field->edit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field->edit(), Qt::Key_Backspace);
    else
        QTest::keyClicks(field->edit(), text);
}

// A picture of the window for a person to look at, beside the test ("screens"), once what it
// shows has come to rest (a card turned, a panel unfolded, the pictures in).
inline bool grabScreen(QWidget* window, const QString& name)
{
    test_support::settle(window);
    return test_support::grabScreen(window, name);
}

}  // namespace account_tests
