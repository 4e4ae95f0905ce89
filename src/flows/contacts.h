#pragma once
// The site's customer-service contacts (chat apps, lines and the like) as the contact dialogs
// ask for them. The Malaysia layout shows the site's one list to visitors and members alike;
// the default and template-5 layouts show the visitors' list, or the members' one while the
// player is logged in, as the session is when the dialog asks. Neither ever fails: a failed
// request answers an empty list, and the dialog shows no rows.
//
// Partners: HttpConnect::getIm, AuthManager (logged in or not), the contact dialogs.

#include "model/site_content.h"

#include <QCoroTask>
#include <QList>

namespace kit::contacts {

// The Malaysia layout's list, the same for every player.
QCoro::Task<QList<OnlineService>> siteList();
// The visitors' list, or the members' one while a session is logged in.
QCoro::Task<QList<OnlineService>> forSession();

}  // namespace kit::contacts
