// The pop menu as the home page opens it: its rows for the session at that moment, where it
// hangs, what each entry opens (over the menu or in its place) and the log-out from it.
#include "home/home_fixture.h"
#include "malaysia_app/lobby/rank_dialog.h"
#include "malaysia_app/menu/change_pwd_dialog.h"
#include "malaysia_app/menu/contact_online_dialog.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "malaysia_app/menu/pop_menu.h"
#include "malaysia_app/menu/set_trans_max_dialog.h"
#include "malaysia_app/menu/setting_dialog.h"
#include "malaysia_app/menu/share_dialog.h"
#include "malaysia_app/menu/suggest_dialog.h"
#include "malaysia_app/widget/app_download.h"
#include "malaysia_app/widget/blank_pop.h"
#include "malaysia_app/widget/user_info.h"
#include "support/screens.h"

#include <QtTest>

using kit::MenuEntry;

namespace {

// A null widget is recorded as a failure, but QVERIFY returns from this helper only; the calling
// test goes on to its next line.
void tap(QWidget* widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Goes through the items and looks up the row of each, so the names come in item order. Each item
// needs a row, since the result of row() is dereferenced.
QStringList rowNames(const PopMenu* menu)
{
    QStringList names;
    for (const kit::MenuItem& item : menu->items())
        names << menu->row(item.entry)->objectName();
    return names;
}

// Logged in with every entry on: transfer settings in the build, a site with mail and feedback,
// an account that may refer friends.
void logInWithEveryEntry()
{
    // Has to come first: the user is dereferenced below, which needs a session that already holds
    // one.
    test_support::logIn();
    AuthManager::instance().app().transferSettingsOn = true;
    AuthManager::instance().app().appName = QStringLiteral("xaq");
    // A copy of the session's user is changed and handed back through setUser(), which keeps its
    // other fields as logIn() left them.
    User user = *AuthManager::instance().user();
    UserInfo info;
    info.referralFlag = true;
    user.userInfo = info;
    AuthManager::instance().setUser(user);
}

}  // namespace

// The order in a test matters: set up the session, open the home page, then open the menu, because
// the rows are those of the session at the moment of opening.
class TstPopMenuScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<home_test::Fixture> f;
    // Does not own the page; a QPointer turns null by itself once the page is deleted.
    QPointer<MalaysiaHomePage> page;

    // Gives null when no menu came up on top, so callers check the result before they use it.
    PopMenu* openMenu()
    {
        page->openMenu();
        PopMenu* menu = f->onTop<PopMenu>();
        if (menu)
            test_support::settle(f->nav.get());  // the menu in its place before its rows are tapped
        return menu;
    }

private slots:
    void init()
    {
        f = std::make_unique<home_test::Fixture>();
        MalaysiaHomeParts parts;
        // Puts the real PopMenu into the page and passes on the log-out callback, through which an
        // entry in the menu can act on the page that opened it.
        parts.popMenu = [](std::function<void()> onLogout) -> QWidget* { return new PopMenu(std::move(onLogout)); };
        f->useParts(parts);
    }
    void cleanup()
    {
        // Let go before the fixture that opened the page is destroyed.
        page.clear();
        f.reset();
    }

    void loggedOutHangsUnderTheIconWithServiceAndTheDownload()
    {
        page = f->open();
        PopMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(rowNames(menu), (QStringList{"contact", "appDownload"}));
        QCOMPARE(menu->items().at(0).title, QStringLiteral("Service"));
        // With two entries the height is 30 + 96 + 2 = 128, at a width of 140.
        QCOMPARE(menu->size(), QSize(140, 30 + 2 * 48 + 2));
        auto* pop = f->onTop<BlankPop>();
        QVERIFY(pop);
        // The menu's right edge stays 5 short of the right edge of the BlankPop: in one 400 wide,
        // x is 400 - 5 - 140 = 255. The check is repeated until the menu has reached that place.
        QTRY_COMPARE(menu->geometry().topLeft(), QPoint(pop->width() - 5 - 140, 88));
    }

    void loggedInWithEveryEntry()
    {
        // Comes before the page is opened, so that the page starts out with the session in place.
        logInWithEveryEntry();
        page = f->open();
        PopMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(rowNames(menu), (QStringList{"settings", "myAccount", "rank", "changePassword", "transferSettings",
                                              "mail", "feedback", "referFriends", "contact", "appDownload", "logout"}));
    }

    // Each entry opens its screen; the dialogs of the player's own functions open over the menu,
    // which is still there beneath them; the page, the contact and the download take its place.
    void entriesOpenTheirScreens_data()
    {
        QTest::addColumn<MenuEntry>("entry");
        // True for the seven entries that leave the menu open, false for the three that take its
        // place. Log-out opens no screen and has its own test below.
        QTest::addColumn<bool>("menuStays");
        QTest::newRow("settings") << MenuEntry::settings << true;
        QTest::newRow("my account") << MenuEntry::myAccount << true;
        QTest::newRow("rank") << MenuEntry::rank << true;
        QTest::newRow("change password") << MenuEntry::changePassword << true;
        QTest::newRow("transfer settings") << MenuEntry::transferSettings << true;
        QTest::newRow("mail") << MenuEntry::mail << true;
        QTest::newRow("feedback") << MenuEntry::feedback << true;
        QTest::newRow("refer friends") << MenuEntry::referFriends << false;
        QTest::newRow("contact") << MenuEntry::contact << false;
        QTest::newRow("app download") << MenuEntry::appDownload << false;
    }
    void entriesOpenTheirScreens()
    {
        QFETCH(MenuEntry, entry);
        QFETCH(bool, menuStays);
        logInWithEveryEntry();
        page = f->open();
        // A QPointer, because for three of the entries the menu is deleted while the test still
        // holds it; null then means that it is gone.
        QPointer<PopMenu> menu = openMenu();
        QVERIFY(menu);
        // Counted with the menu open and before the tap, as the base for the count further down.
        const int routesWithMenu = int(f->routeNames().size());
        tap(menu->row(entry));

        QWidget* opened = nullptr;
        // Each case asks for the one type its entry should open. The logout case is there only to
        // complete the switch: it leaves opened null, which would fail the check after it.
        switch (entry) {
        case MenuEntry::settings: opened = f->onTop<SettingDialog>(); break;
        case MenuEntry::myAccount: opened = f->onTop<UserInfoDialog>(); break;
        case MenuEntry::rank: opened = f->onTop<RankDialog>(); break;
        case MenuEntry::changePassword: opened = f->onTop<ChangePwdDialog>(); break;
        case MenuEntry::transferSettings: opened = f->onTop<SetTransMaxDialog>(); break;
        case MenuEntry::mail: opened = f->onTop<MsgDialog>(); break;
        case MenuEntry::feedback: opened = f->onTop<SuggestDialog>(); break;
        case MenuEntry::referFriends: opened = f->onTop<MyReferencePage>(); break;
        case MenuEntry::contact: opened = f->onTop<ContactOnlineDialog>(); break;
        case MenuEntry::appDownload: opened = f->onTop<AppDlWidget>(); break;
        case MenuEntry::logout: break;
        }
        QVERIFY(opened);
        QTRY_COMPARE(bool(menu), menuStays);
        // A dialog over the menu adds one route, say from 2 to 3. A screen in place of the menu
        // removes one and adds one, so the count returns to 2; it may differ for a moment, hence
        // the repeated comparison.
        QTRY_COMPARE(int(f->routeNames().size()), menuStays ? routesWithMenu + 1 : routesWithMenu);
        if (menuStays) {
            // Closing the dialog shows the menu again.
            f->nav->pop();
            // Compares with the pointer kept from before the tap, so it must be the same menu
            // again and not a newly built one.
            QTRY_COMPARE(f->onTop<PopMenu>(), menu.data());
        }
    }

    void logOutFromTheMenu()
    {
        logInWithEveryEntry();
        page = f->open();
        // The bar has to show the login first, or its absence at the end would prove nothing.
        QTRY_VERIFY(page->showsLoggedInBar());
        QPointer<PopMenu> menu = openMenu();
        QVERIFY(menu);
        tap(menu->row(MenuEntry::logout));

        // The log-out goes through the site, so the test waits for the request to arrive before it
        // looks at the method.
        QTRY_COMPARE(f->site.count("/Auth/logout"), 1);
        QCOMPARE(f->site.requestsTo("/Auth/logout").first().method, QByteArray("POST"));
        // Once the menu is gone the log-out has run its course, and the checks after this need no
        // waiting.
        QTRY_VERIFY(!menu);
        QCOMPARE(f->routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(!AuthManager::instance().isLogin());
        // The same page object is asked as before: the home page stays and only changes its bar.
        QVERIFY(!page->showsLoggedInBar());

        // The next opening reads the session anew.
        PopMenu* again = openMenu();
        QVERIFY(again);
        // The build switches are still on from the start of the test, so the shorter list comes
        // from the ended session.
        QCOMPARE(rowNames(again), (QStringList{"contact", "appDownload"}));
    }
};

QTEST_MAIN(TstPopMenuScreen)
#include "tst_pop_menu_screen.moc"
