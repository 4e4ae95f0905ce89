#pragma once
// What the report-centre tests share: the common fixture (tests/support) with a window and a
// logged-in player whose user record the test chooses, and the report dialog opened in its frame
// the way the home page opens it.

#include "engine/navigator.h"
#include "engine/network_image.h"
#include "kit/form_field.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"
#include "support/screens.h"
#include "util/user.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace report_test {

using test_support::Reply;
using test_support::Request;
using test_support::requestsUnderWay;

// A user record as the site's "/Me/View" describes it.
inline User userWith(bool onlineDepositWithdrawal, bool withdrawalFlag, const QString& account = QStringLiteral("alice"))
{
    UserInfo info;
    info.account = account;
    info.nickname = QStringLiteral("Ally");
    info.onlineDepositWithdrawal = onlineDepositWithdrawal;
    info.withdrawalFlag = withdrawalFlag;
    User user = User::info(info);
    return user;
}

struct Fixture : test_support::AppFixture {
    explicit Fixture(QSize size = {390, 844})
        : AppFixture(Options{.loggedIn = true, .window = true, .size = size})
    {
    }

    // The player of a version2 site with both money flags on (every tab listed).
    void everyTab()
    {
        AuthManager::instance().setUser(userWith(true, true));
        AuthManager::instance().chOdw(true);
    }

    ReportDialog* openDialog(std::optional<int> tab = std::nullopt)
    {
        auto* dialog = new ReportDialog(tab);
        MyDialog::square(dialog, nav.get());
        QCoreApplication::processEvents();
        return dialog;
    }

    // The view of a tab, in the dialog opened on it; nullptr when `ready` has not come true.
    template <typename Tab, typename Ready>
    Tab* openTab(int id, Ready ready)
    {
        auto* tab = qobject_cast<Tab*>(openDialog(id)->tabView());
        if (!tab || !QTest::qWaitFor([tab, &ready] { return ready(tab); }, test_support::kPatientMs))
            return nullptr;
        return tab;
    }
};

using test_support::settle;

// Types `text` over what a form field holds, the way the player does (the field checks it).
inline void retype(kit::FormField* field, const QString& text)
{
    field->edit()->selectAll();
    QTest::keyClicks(field->edit(), text);
}

// Pictures of the report centre for a person to look at, beside the test ("screens"), as the
// home-page tests keep theirs.
using test_support::grabScreen;

// The sizes the pictures are taken at, a row each: a phone, and a tablet lying down.
inline void pictureSizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << QSize(390, 844);
    QTest::newRow("tablet") << QSize(1024, 768);
}

// The report centre of a pictures test: a player who sees every tab, on a ringgit site.
struct PictureFixture : Fixture {
    explicit PictureFixture(QSize size) : Fixture(size)
    {
        everyTab();
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
    }
};

}  // namespace report_test
