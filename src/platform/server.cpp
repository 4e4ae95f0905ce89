#include "platform/server.h"

namespace platform {

QString serverOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
    return scheme + u':' + url.host().toLower() + u':' + QString::number(port);
}

}  // namespace platform
