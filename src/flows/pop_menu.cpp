/*
 * Builds the pop menu's rows from one constant table and the session's state. popMenuItems() picks
 * the entries, and itemOf() turns each into a MenuItem with its text translated at that moment.
 * The order on screen comes from the order of appending, so a new entry needs both a table row and
 * a place in popMenuItems().
 */
#include "flows/pop_menu.h"

#include "engine/localization.h"
#include "services/auth_manager.h"

namespace kit {

namespace {

struct EntryRow {
    MenuEntry entry;
    const char* key;
    const char* titleKey;
    bool closesMenuFirst;
};

// In the order the menu lists them.
constexpr EntryRow kRows[] = {
    {MenuEntry::settings, "settings", tk("brulSettingTitle"), false},
    {MenuEntry::myAccount, "myAccount", tk("myAccountTitle"), false},
    {MenuEntry::rank, "rank", tk("brulRankTitle"), false},
    {MenuEntry::changePassword, "changePassword", tk("chpwdTitle"), false},
    {MenuEntry::transferSettings, "transferSettings", tk("transferSettingsTitle"), false},
    {MenuEntry::mail, "mail", tk("mailTitle"), false},
    {MenuEntry::feedback, "feedback", tk("feedbackTitle"), false},
    {MenuEntry::referFriends, "referFriends", tk("referFriendsTitle"), true},
    {MenuEntry::contact, "contact", tk("contactUsTitle"), true},
    {MenuEntry::appDownload, "appDownload", tk("appdlTitle"), true},
    {MenuEntry::logout, "logout", tk("logoutTitle"), true},
};

// Searches by entry, not by index, so the table need not follow the enum's order. An entry without
// a row falls back to the first, settings, and would show that row's key and title.
const EntryRow& rowOf(MenuEntry entry)
{
    for (const EntryRow& row : kRows)
        if (row.entry == entry)
            return row;
    return kRows[0];
}

MenuItem itemOf(MenuEntry entry)
{
    const EntryRow& row = rowOf(entry);
    return MenuItem{entry, QString::fromLatin1(row.key), i18n(row.titleKey), row.closesMenuFirst};
}

}  // namespace

QString menuKey(MenuEntry entry)
{
    return QString::fromLatin1(rowOf(entry).key);
}

QList<MenuItem> popMenuItems(bool loggedIn, const App& app, const std::optional<User>& user)
{
    if (!loggedIn) {
        MenuItem service = itemOf(MenuEntry::contact);
        // Only the text is replaced: the entry and key stay those of contact, so the row maps to
        // the same action.
        service.title = QStringLiteral("Service");
        return {service, itemOf(MenuEntry::appDownload)};
    }
    QList<MenuItem> items{itemOf(MenuEntry::settings), itemOf(MenuEntry::myAccount), itemOf(MenuEntry::rank),
                          itemOf(MenuEntry::changePassword)};
    // The optional rows go between the fixed ones. With all of them the list has 4 + 1 + 2 + 1 + 3
    // = 11 rows, with none 7.
    if (app.transferSettingsOn)
        items << itemOf(MenuEntry::transferSettings);
    if (app.appName.toLower() != QLatin1String("nubrel"))
        items << itemOf(MenuEntry::mail) << itemOf(MenuEntry::feedback);
    // The user and its userInfo can each be absent, so both are tested before the flag is read;
    // either one missing leaves the row out.
    if (user && user->userInfo && user->userInfo->referralFlag)
        items << itemOf(MenuEntry::referFriends);
    items << itemOf(MenuEntry::contact) << itemOf(MenuEntry::appDownload) << itemOf(MenuEntry::logout);
    return items;
}

QList<MenuItem> popMenuItems()
{
    const AuthManager& auth = AuthManager::instance();
    return popMenuItems(auth.isLogin(), auth.app(), auth.user());
}

}  // namespace kit
