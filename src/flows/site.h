#pragma once
// The site's own description, as the screens that need more of it than start-up read ask for
// it: its information (the sign-up forms' default referral code, the title) and the
// template-5 bottom bar as the site defines it.
//
// Partners: the site service (the information, kept in AuthManager), HttpConnect (getTabBar),
// the sign-up forms, the template-5 bottom bar.

#include "model/site_content.h"
#include "model/site_info.h"

#include <QCoroTask>
#include <QList>
#include <optional>

namespace kit::site {

// The site's information, asked for again; AuthManager keeps the answer.
QCoro::Task<SiteInfo> info();
// The bottom bar's entries in the site's order; none when the answer holds no bar.
QCoro::Task<std::optional<QList<TabBarData>>> tabBar();

}  // namespace kit::site
