#pragma once
// What the site says about itself that the whole client keeps: its information (name, currency,
// the sign-up forms' default referral code) and the list of game platforms. The answers are kept
// in AuthManager before the caller that awaited them goes on, so whatever reads AuthManager next
// sees them.
//
// Partners: HttpConnect (getSiteInfo, gamePlatform), AuthManager (where both are kept), the
// start-up routine, the sign-up forms, the bet records' filter and the transfer-amount settings.

#include "model/game_platform.h"
#include "model/site_info.h"

#include <QCoroTask>
#include <optional>

namespace site_service {

// The site's information, asked for anew; kept in AuthManager once the site has answered. A
// failure reaches the caller and keeps what was kept before.
QCoro::Task<SiteInfo> fetchInfo();

// The game platforms: the list kept since the first answer that had one, else asked for (and
// kept when the site gave one). A failure answers none and keeps nothing, so the next call asks
// again.
QCoro::Task<std::optional<GamePlatformList>> gamePlatforms();

}  // namespace site_service
