#include "services/site_service.h"

#include "networking/http_connect.h"
#include "services/auth_manager.h"

namespace site_service {

// Each request is made before it is awaited: GCC 12 destroys the argument temporaries of a call
// inside a co_await expression twice.

QCoro::Task<SiteInfo> fetchInfo()
{
    QCoro::Task<SiteInfo> asking = HttpConnect::instance().getSiteInfo();
    SiteInfo info = co_await std::move(asking);
    AuthManager::instance().setSiteInfo(info);
    co_return info;
}

QCoro::Task<std::optional<GamePlatformList>> gamePlatforms()
{
    if (const std::optional<GamePlatformList>& kept = AuthManager::instance().platformList())
        co_return kept;
    QCoro::Task<std::optional<GamePlatformList>> asking = HttpConnect::instance().gamePlatform();
    const std::optional<GamePlatformList> list = co_await std::move(asking);
    if (list)
        AuthManager::instance().setPlatformList(*list);
    co_return list;
}

}  // namespace site_service
