/*
 * Compares an address with the site's origin anew on each call, builds the token header from the
 * outcome, and passes reconnect requests to the push channel.
 */
#include "flows/site_session.h"

#include "networking/session_headers.h"
#include "networking/socket_io_connect.h"
#include "services/auth_manager.h"
#include "util/constants.h"
#include "util/url_policy.h"

namespace site_session {

namespace {

int effectivePort(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // An explicit port wins over the scheme's default, so an https address without a port equals
    // one that spells out 443; schemes other than http and https fall back to -1.
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

}  // namespace

bool sendsTokenTo(const QUrl& url)
{
    const QUrl site(Constants::domain());
    // Two empty addresses would agree in scheme, host and port, so both must be web addresses
    // before they are compared.
    if (!url_policy::isWebAddress(url) || !url_policy::isWebAddress(site))
        return false;
    return url.scheme().compare(site.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(site.host(), Qt::CaseInsensitive) == 0 && effectivePort(url) == effectivePort(site);
}

QMap<QByteArray, QByteArray> webHeadersFor(const QUrl& url)
{
    QMap<QByteArray, QByteArray> headers;
    if (sendsTokenTo(url))
        headers.insert(QByteArray(networking::kTokenHeader), AuthManager::instance().token().value_or(QString()).toUtf8());
    return headers;
}

void reconnectPush() { SocketIOConnect::instance().disconnectAndReconnect(true); }

}  // namespace site_session
