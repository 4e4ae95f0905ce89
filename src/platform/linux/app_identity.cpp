/*
 * Turns a layout name and a site origin into one short key, and builds from it the app's secret
 * store service name and its data and cache folders. The origin is brought to one spelling before
 * it is hashed, so two spellings of a site share a key. A changed key leads to other folders and
 * other secrets, so what feeds it must stay stable between releases. A separate step can move a
 * folder from the shared place to the app's own.
 */
#include "platform/linux/app_identity.h"

#include "platform/server.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#ifndef PELLORIN_SHIPPED_LAYOUT
#error "PELLORIN_SHIPPED_LAYOUT must come from the build settings"
#endif
#ifndef PELLORIN_SHIPPED_SITE_ORIGIN
#error "PELLORIN_SHIPPED_SITE_ORIGIN must come from the build settings"
#endif

namespace platform::desktop {

namespace {

QString siteOf(const QString& origin)
{
    const QUrl url(origin.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return origin.trimmed().toLower();
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return serverOf(url) + path;
}

QString underApps(QStandardPaths::StandardLocation location, const QString& name)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(location) + QLatin1Char('/') + name);
}

}  // namespace

QString AppIdentity::key() const
{
    // Eight hex digits tell the few sites one user's builds point at apart, and keep the socket's
    // path far inside the 107 bytes a local socket's name may have.
    const QByteArray site =
        QCryptographicHash::hash(siteOf(siteOrigin).toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return layout + QLatin1Char('-') + QString::fromLatin1(site);
}

QString AppIdentity::secureStoreService() const
{
    return QLatin1String(sharedSecureStoreService) + QLatin1Char('.') + key();
}

DesktopAppDirectories::Roots AppIdentity::folders() const
{
    const QString name = QStringLiteral("pellorin-") + key();
    return {underApps(QStandardPaths::GenericDataLocation, name), underApps(QStandardPaths::GenericCacheLocation, name)};
}

bool AppIdentity::isShippedApp() const
{
    // Both origins pass through siteOf, so another spelling of the default site still matches.
    return layout == QLatin1String(PELLORIN_SHIPPED_LAYOUT)
        && siteOf(siteOrigin) == siteOf(QStringLiteral(PELLORIN_SHIPPED_SITE_ORIGIN));
}

DesktopAppDirectories::Roots sharedFolders()
{
    // What QStandardPaths named for the application "Pellorin" when every build was one app.
    const QString name = QStringLiteral("Pellorin");
    return {underApps(QStandardPaths::GenericDataLocation, name), underApps(QStandardPaths::GenericCacheLocation, name)};
}

QString takeOverFolder(const QString& shared, const QString& own)
{
    const QFileInfo from(shared);
    if (!from.isDir() || QFileInfo::exists(own))
        return own;
    // QDir::rename makes no missing parent folders, so the parent is made first.
    QDir().mkpath(QFileInfo(own).absolutePath());
    if (QDir().rename(shared, own))
        return own;
    qWarning().noquote() << "the app's folder" << shared << "could not be moved to" << own
                         << "; it is used where it is";
    return shared;
}

}  // namespace platform::desktop
