/*
 * Builds the prompt's text and runs its button: openStore() fetches the addresses, storeAddress()
 * picks the usable one, and the address policy opens it.
 */
#include "flows/update_prompt.h"

#include "engine/localization.h"
#include "networking/http_connect.h"
#include "util/url_policy.h"

namespace kit::update_prompt {

QString text(const QString& version)
{
    return i18n("hasNewVersion") + QStringLiteral(": ") + version;
}

std::optional<QUrl> storeAddress(const std::optional<AppDlUrls>& urls)
{
    // No record, no address and a blank address all count as having no store; trimming serves only
    // this test, and the text is passed on as it came.
    if (!urls || !urls->iosAppUrl || urls->iosAppUrl->trimmed().isEmpty())
        return std::nullopt;
    const QUrl address = url_policy::fromServer(*urls->iosAppUrl);
    if (!url_policy::mayOpen(address, url_policy::Schemes::WebAndApps))
        return std::nullopt;
    return address;
}

QCoro::Task<bool> openStore()
{
    // Never fails: a failure answers no record.
    const std::optional<AppDlUrls> urls = co_await HttpConnect::instance().dlAppUrls();
    const std::optional<QUrl> address = storeAddress(urls);
    if (!address)
        co_return false;
    // Opens under the same scheme set that storeAddress() checked with, so the two steps agree on
    // what is allowed.
    co_return url_policy::open(*address, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebAndApps);
}

}  // namespace kit::update_prompt
