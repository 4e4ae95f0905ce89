#pragma once
// Which server a URL names: the one rule for "one host" that the picture scheduler (its
// connections per host) and the desktop's app identity (one app per site) both follow.

#include <QString>
#include <QUrl>

namespace platform {

// "scheme:host:port", the scheme and host in lower case and the scheme's own port (http 80,
// https 443) when none is written: http://A/x and http://a:80/y name one server, while
// http://a:443 and https://a are two.
QString serverOf(const QUrl& url);

}  // namespace platform
