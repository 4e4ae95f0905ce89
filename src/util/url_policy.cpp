/*
 * Sorts addresses into web, app and refused ones, and opens those the caller's Schemes value
 * allows. An address given as text passes through fromServer, then mayOpen decides, and only then
 * does the launcher get it. The scheme tests expect lower case, so their callers convert the
 * scheme first.
 */
#include "util/url_policy.h"

#include "platform/registry.h"

#include <QRegularExpression>
#include <QStringList>

namespace url_policy {

namespace {

// Schemes that run script, carry their content inline, reach the device's files or name a
// browser's or system's own pages: never a provider's app.
bool isRefusedScheme(const QString& scheme)
{
    static const QStringList refused{
        QStringLiteral("javascript"), QStringLiteral("vbscript"),    QStringLiteral("data"),
        QStringLiteral("file"),       QStringLiteral("content"),     QStringLiteral("blob"),
        QStringLiteral("filesystem"), QStringLiteral("about"),       QStringLiteral("view-source"),
        QStringLiteral("chrome"),     QStringLiteral("resource"),    QStringLiteral("qrc"),
        QStringLiteral("jar"),        QStringLiteral("intent"),      QStringLiteral("ws"),
        QStringLiteral("wss"),        QStringLiteral("ftp")};
    return refused.contains(scheme);
}

bool isWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace

QUrl fromServer(const QString& address)
{
    return QUrl(address.trimmed(), QUrl::TolerantMode);
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && isWebScheme(url.scheme().toLower()) && !url.host().isEmpty();
}

bool isAppAddress(const QUrl& url)
{
    static const QRegularExpression schemeSyntax(QStringLiteral("^[a-z][a-z0-9+.-]*$"));
    // Text without a scheme parses as a relative address and stops here.
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    return schemeSyntax.match(scheme).hasMatch() && !isWebScheme(scheme) && !isRefusedScheme(scheme);
}

bool mayOpen(const QUrl& url, Schemes allowed)
{
    // A web address is accepted under either Schemes value and without asking the device.
    if (isWebAddress(url))
        return true;
    if (allowed != Schemes::WebAndApps || !isAppAddress(url))
        return false;
    // Asked last, so the launcher is never queried about a refused scheme.
    return platform::services().urlLauncher().canLaunch(url);
}

bool open(const QUrl& url, platform::LaunchMode mode, Schemes allowed)
{
    if (!mayOpen(url, allowed))
        return false;
    return platform::services().urlLauncher().launch(url, mode);
}

bool open(const QString& address, platform::LaunchMode mode, Schemes allowed)
{
    return open(fromServer(address), mode, allowed);
}

// Parses strictly, where fromServer is tolerant: text that QUrl would have to correct is not a
// link.
bool isLink(const QString& text)
{
    return (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")))
           && isWebAddress(QUrl(text, QUrl::StrictMode));
}

}  // namespace url_policy
