#include "util/deep_link.h"

#include "util/constants.h"

#include <QUrlQuery>

namespace deep_link {

namespace {

int effectivePort(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

}  // namespace

bool isOwnLink(const QUrl& link)
{
    if (!link.isValid() || link.isRelative())
        return false;
    if (link.scheme().compare(QLatin1String(kScheme), Qt::CaseInsensitive) == 0)
        return true;
    const QUrl site(Constants::originDomain());
    if (!site.isValid() || site.host().isEmpty())
        return false;
    const QString path = link.path();
    return link.scheme().compare(site.scheme(), Qt::CaseInsensitive) == 0
        && link.host().compare(site.host(), Qt::CaseInsensitive) == 0 && effectivePort(link) == effectivePort(site)
        && (path.isEmpty() || path == QLatin1String("/"));
}

Codes codesOf(const std::optional<QUrl>& link, Arrival arrival)
{
    Codes codes;
    if (!link || !isOwnLink(*link))
        return codes;
    const QUrlQuery query(*link);
    if (query.hasQueryItem(QStringLiteral("code"))) {
        QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        if (const auto mark = code.lastIndexOf(QLatin1Char('#')); mark >= 0 && arrival == Arrival::atStart)
            code = code.left(mark);
        codes.code = code;
    }
    if (query.hasQueryItem(QStringLiteral("shareCode")))
        codes.shareCode = query.queryItemValue(QStringLiteral("shareCode"), QUrl::FullyDecoded);
    return codes;
}

QString addressWith(const QString& origin, const QString& key, const QString& value)
{
    // QUrlQuery alone would keep "+" (read as a blank by the site) and take "%41" for an "A":
    // the value goes in fully encoded, which it keeps as it is.
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
    // An empty code still reads "key=": QUrlQuery writes a null value as the key alone.
    if (encoded.isNull())
        encoded = QStringLiteral("");
    QUrlQuery query;
    query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)), encoded);
    QUrl address(origin);
    address.setQuery(query);
    return address.toString(QUrl::FullyEncoded);
}

QString siteAddress(const QString& key, const QString& value)
{
    return addressWith(Constants::originDomain(), key, value);
}

}  // namespace deep_link
