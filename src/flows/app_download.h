#pragma once
// The site's app-download addresses, as every layout's download panel asks for them (the
// Malaysia panel of the menu and the default layout's download page): the iOS and Android
// addresses, with the iOS service address and its tips where the site names them. What a panel
// shows of them, and how it opens or copies one, is the panel's own.
//
// Partners: HttpConnect::dlAppUrls, the download panels.

#include "model/site_content.h"

#include <QCoroTask>
#include <optional>

namespace kit {

// None when the site names no addresses; never fails (a failed request answers none as well).
QCoro::Task<std::optional<AppDlUrls>> appDownloadLinks();

}  // namespace kit
