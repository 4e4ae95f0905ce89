// The pop menu's entries for the session and the build configuration at the moment it opens.
#include "engine/localization.h"
#include "flows/pop_menu.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"

#include <QtTest>

using kit::MenuItem;

namespace {

// Keeps the order of the items, so comparing the result with a list checks the order of the
// entries as well as their presence.
QStringList keysOf(const QList<MenuItem>& items)
{
    QStringList keys;
    for (const MenuItem& item : items)
        keys << item.key;
    return keys;
}

// Sets only the account and the referral flag. Whether somebody is logged in is passed to
// popMenuItems separately.
User userWithReferrals(bool allowed)
{
    User user;
    user.account = QStringLiteral("alice");
    UserInfo info;
    info.referralFlag = allowed;
    user.userInfo = info;
    return user;
}

// Listed in menu order. The data rows below only take keys away from it, so a new entry has to be
// put here at its true place.
const QStringList kEveryEntry{"settings",     "myAccount",   "rank",    "changePassword",
                              "transferSettings", "mail",    "feedback", "referFriends",
                              "contact",      "appDownload", "logout"};

}  // namespace

class TstPopMenu : public QObject {
    Q_OBJECT

private slots:
    void loggedOutOffersServiceAndTheAppDownload()
    {
        // The user given here may refer friends, yet the entry must be absent: without a login the
        // user's own flags add nothing.
        const QList<MenuItem> items = kit::popMenuItems(false, constants::getApp(), userWithReferrals(true));
        QCOMPARE(keysOf(items), (QStringList{"contact", "appDownload"}));
        QCOMPARE(items.at(0).title, QStringLiteral("Service"));
        QCOMPARE(items.at(1).title, i18n("appdlTitle"));
        QVERIFY(items.at(0).closesMenuFirst && items.at(1).closesMenuFirst);
    }

    void loggedInEntries_data()
    {
        QTest::addColumn<bool>("transferSettings");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<std::optional<User>>("user");
        QTest::addColumn<QStringList>("dropped");
        // The baseline: the rows after it each change one condition and name the keys that must
        // go.
        QTest::newRow("every condition true") << true << "xaq" << std::optional(userWithReferrals(true)) << QStringList{};
        QTest::newRow("NuBrel has no mail and no feedback")
            << true << "NuBrel" << std::optional(userWithReferrals(true)) << QStringList{"mail", "feedback"};
        QTest::newRow("referral_flag 0") << true << "xaq" << std::optional(userWithReferrals(false))
                                         << QStringList{"referFriends"};
        // The optional does hold a User, but one whose info was never filled in. The row covers
        // missing info, not a missing user.
        QTest::newRow("a user not fetched yet") << true << "xaq" << std::optional(User{}) << QStringList{"referFriends"};
        QTest::newRow("no transfer settings in the build")
            << false << "xaq" << std::optional(userWithReferrals(true)) << QStringList{"transferSettings"};
    }
    void loggedInEntries()
    {
        QFETCH(bool, transferSettings);
        QFETCH(QString, appName);
        QFETCH(std::optional<User>, user);
        QFETCH(QStringList, dropped);
        // A local copy, so the switches set for one row do not reach the next.
        App app = constants::getApp();
        app.transferSettingsOn = transferSettings;
        app.appName = appName;
        // Removing keys leaves the rest in order: the NuBrel row ends with nine of the eleven, and
        // referFriends follows transferSettings directly.
        QStringList expected = kEveryEntry;
        for (const QString& key : dropped)
            expected.removeAll(key);
        QCOMPARE(keysOf(kit::popMenuItems(true, app, user)), expected);
    }

    void titlesAndClosingFollowTheEntry()
    {
        const QList<MenuItem> items = kit::popMenuItems(true, constants::getApp(), userWithReferrals(true));
        // Checked before the positions below are read, as at() needs a valid index. Eleven entries
        // also require that the configuration from getApp() switches none of them off.
        QCOMPARE(items.size(), 11);
        QCOMPARE(items.at(0).title, i18n("brulSettingTitle"));
        // Position 8 is contact, whose title differs from the "Service" shown when logged out.
        QCOMPARE(items.at(8).title, i18n("contactUsTitle"));
        QCOMPARE(items.at(10).title, i18n("logoutTitle"));
        // The dialogs of the first seven open over the menu; the others close it first.
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i).closesMenuFirst, i >= 7);
    }

    // What the menu reads when it opens: the session now, and the language now.
    void readsTheSessionWhenItOpens()
    {
        test_support::AppFixture app;
        AuthManager::instance().app().appName = QStringLiteral("xaq");
        AuthManager::instance().app().transferSettingsOn = true;
        // The build switches are already on, so the missing session alone keeps the menu at two
        // entries.
        QCOMPARE(keysOf(kit::popMenuItems()), (QStringList{"contact", "appDownload"}));
        test_support::logIn();
        // Follows logIn() so that this user, with the referral flag on, is the one the menu finds.
        AuthManager::instance().setUser(userWithReferrals(true));
        QCOMPARE(keysOf(kit::popMenuItems()), kEveryEntry);
        engine::Localization::instance().setLocale(QStringLiteral("zh_CN"));
        QCOMPARE(kit::popMenuItems().first().title, i18n("brulSettingTitle"));
        // The comparison above would also hold if the language had never changed; this one proves
        // that the title is no longer the English one.
        QVERIFY(kit::popMenuItems().first().title != QStringLiteral("Settings"));
        // The localization is a singleton that outlives this test, so English is put back.
        engine::Localization::instance().setLocale(QStringLiteral("en"));
    }
};

QTEST_MAIN(TstPopMenu)
#include "tst_pop_menu.moc"
