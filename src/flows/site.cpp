#include "flows/site.h"

#include "networking/http_connect.h"

namespace kit::site {

QCoro::Task<SiteInfo> info()
{
    return HttpConnect::instance().getSiteInfo();
}

QCoro::Task<std::optional<QList<TabBarData>>> tabBar()
{
    return HttpConnect::instance().getTabBar();
}

}  // namespace kit::site
