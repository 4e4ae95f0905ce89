#pragma once
// What the default money-page tests share: the default layout in force, a logged-in player and
// a window on the application's route table over a plain "/" page, a scripted site; typing into
// the kit's fields the way the player does.

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/card_pager.h"
#include "kit/form_field.h"
#include "kit/kit_fixture.h"
#include "my_app.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/gallery.h"
#include "support/screens.h"
#include "util/user.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace money_tests {

using test_support::Reply;

// A user record as the site's "/Me/View" describes it.
inline User userWith(bool onlineDepositWithdrawal, bool withdrawalFlag, const QString& nickname = QStringLiteral("Ally"))
{
    UserInfo info;
    info.account = QStringLiteral("alice");
    info.nickname = nickname;
    info.onlineDepositWithdrawal = onlineDepositWithdrawal;
    info.withdrawalFlag = withdrawalFlag;
    return User::info(info);
}

struct Fixture : test_support::AppFixture {
    explicit Fixture(QSize size = {390, 844}, bool loggedIn = true)
        : AppFixture(Options{.loggedIn = loggedIn})
    {
        kit_tests::useLayout(AppVersion::origin);
        openWindow(&MyApp::setRoutes, size);
        firstPage = new QWidget;
        nav->openPage(firstPage, QStringLiteral("/"));
        if (loggedIn) {
            AuthManager::instance().setUser(userWith(true, true));
            AuthManager::instance().chOdw(true);
        }
    }

    // Pushes `page` as a full page, the way the other pages push it.
    template <typename Page>
    Page* push(Page* page)
    {
        nav->openPage(page);
        QCoreApplication::processEvents();
        return page;
    }
};

// Types `text` over what a form field holds, the way the player does (the field checks it); an
// empty text is an edit that leaves the box empty.
inline void retype(kit::FormField* field, const QString& text)
{
    field->edit()->selectAll();
    if (text.isEmpty()) {
        QTest::keyClicks(field->edit(), QStringLiteral("1"));
        QTest::keyClick(field->edit(), Qt::Key_Backspace);
        return;
    }
    QTest::keyClicks(field->edit(), text);
}

// A picture of the window for a person to look at, in the gallery "money", once it has come to
// rest: its layouts settled and its pictures (the providers' logos) in, so that two runs give the
// same picture.
inline bool grabScreen(QWidget* window, const QString& name)
{
    return test_support::grabToGallery(window, QStringLiteral("money"), name);
}

// No control of `root` reaches past the window's right edge (the cards a row is swiped through
// show their neighbours at its sides on purpose).
inline bool fitsTheWidth(const QWidget* root, const QWidget* window)
{
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        bool swiped = false;
        for (const QWidget* up = w->parentWidget(); up && !swiped; up = up->parentWidget())
            swiped = qobject_cast<const kit::CardPager*>(up) != nullptr;
        if (swiped)
            continue;
        if (w->mapTo(window, QPoint(w->width(), 0)).x() > window->width())
            return false;
    }
    return true;
}

}  // namespace money_tests
