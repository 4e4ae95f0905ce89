/*
 * Passes the panels' request for addresses on to the shared HttpConnect.
 */
#include "flows/app_download.h"

#include "networking/http_connect.h"

namespace kit {

QCoro::Task<std::optional<AppDlUrls>> appDownloadLinks()
{
    return HttpConnect::instance().dlAppUrls();
}

}  // namespace kit
