#pragma once
// The site currency written beside amounts: the "currency" of the site information, "" until
// the site information has arrived or when it has none.

#include "services/auth_manager.h"

#include <QString>

namespace kit {

inline QString siteCurrency()
{
    const auto& info = AuthManager::instance().siteInfo();
    return info ? info->currency.value_or(QString()) : QString();
}

}  // namespace kit
