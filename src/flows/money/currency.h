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

// The site's currency and `gap` written before an amount ("MYR 1,011"): nothing when the site
// names no currency, since a sign of some other currency would misstate the player's money.
inline QString currencyPrefix(const QString& gap = QStringLiteral(" "))
{
    const QString currency = siteCurrency();
    return currency.isEmpty() ? QString() : currency + gap;
}

}  // namespace kit
