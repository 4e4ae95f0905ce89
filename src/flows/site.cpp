/*
 * Passes both requests straight on and hands back the callee's task, adding no handling of its
 * own.
 */
#include "flows/site.h"

#include "networking/http_connect.h"
#include "services/site_service.h"

namespace kit::site {

QCoro::Task<SiteInfo> info()
{
    return site_service::fetchInfo();
}

QCoro::Task<std::optional<QList<TabBarData>>> tabBar()
{
    return HttpConnect::instance().getTabBar();
}

}  // namespace kit::site
