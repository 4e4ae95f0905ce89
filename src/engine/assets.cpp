#include "engine/assets.h"

#include <QDebug>
#include <QFile>
#include <QPixmapCache>
#include <QSet>

namespace engine::assets {

QString resourcePath(const QString& assetPath)
{
    if (assetPath.startsWith(QLatin1String("assets/")))
        return QStringLiteral(":/") + assetPath;
    return assetPath;
}

bool exists(const QString& assetPath)
{
    return QFile::exists(resourcePath(assetPath));
}

QPixmap pixmap(const QString& assetPath)
{
    const QString path = resourcePath(assetPath);
    QPixmap result;
    if (QPixmapCache::find(path, &result))
        return result;
    if (!result.load(path)) {
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            qWarning().noquote() << "missing picture" << assetPath;
        }
        return {};
    }
    QPixmapCache::insert(path, result);
    return result;
}

QPixmap pixmap(const QString& assetPath, const QSize& size, qreal devicePixelRatio)
{
    QPixmap source = pixmap(assetPath);
    if (source.isNull() || size.isEmpty())
        return source;
    QPixmap scaled = source.scaled(size * devicePixelRatio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

}  // namespace engine::assets
