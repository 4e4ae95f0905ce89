#pragma once
// The entries of the Malaysia app bar's pop menu, decided once when the menu opens: the player's
// functions while a session runs, the contact ("Service") and the app download otherwise. The
// menu widget draws one row per entry and maps each entry to its action; the entries hold no
// action themselves, so every opening reads the session and the build configuration anew.

#include "util/constants.h"
#include "util/user.h"

#include <QList>
#include <QString>
#include <optional>

namespace kit {

enum class MenuEntry {
    settings,
    myAccount,
    rank,
    changePassword,
    transferSettings,
    mail,
    feedback,
    referFriends,
    contact,
    appDownload,
    logout,
};

struct MenuItem {
    MenuEntry entry;
    // A stable name of the entry ("settings", "myAccount", ...): object names and tests.
    QString key;
    // The row's text in the current language ("Service", not translated, for the contact row
    // of a player who is not logged in).
    QString title;
    // Whether the menu closes before the entry's action runs (the log-out closes it after).
    bool closesMenuFirst = false;
};

// The entries for a session state and configuration: logged in, settings, my account, rank and
// change password; transfer settings when the build has them; mail and feedback unless the
// site is "nubrel" (any letter case); refer friends when the user's account allows referrals;
// then contact, app download and log-out. Logged out, contact and app download alone.
QList<MenuItem> popMenuItems(bool loggedIn, const App& app, const std::optional<User>& user);
// The same for the session and configuration of AuthManager now.
QList<MenuItem> popMenuItems();

QString menuKey(MenuEntry entry);

}  // namespace kit
