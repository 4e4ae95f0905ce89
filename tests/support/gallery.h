#pragma once
// Where the galleries keep their pictures for a person to look at: $PELLORIN_GALLERY_DIR/<area>,
// else "gallery/<area>" beside the test program, one folder a test folder; and the check every
// gallery makes of what it grabbed, that a widget stands whole inside the window.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace test_support {

// The gallery folder of `area` (the galleries' own root when `area` is empty), made if missing.
inline QString galleryDir(const QString& area)
{
    QString dir = qEnvironmentVariable("PELLORIN_GALLERY_DIR");
    if (dir.isEmpty())
        dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gallery"));
    if (!area.isEmpty())
        dir = QDir(dir).filePath(area);
    QDir().mkpath(dir);
    return dir;
}

// The file <name>.png in the gallery of `area`.
inline QString galleryFile(const QString& area, const QString& name)
{
    return QDir(galleryDir(area)).filePath(name + QStringLiteral(".png"));
}

// Keeps `image` as <name>.png in the gallery of `area`; a picture that cannot be written is only
// warned of, since the checks beside it do not depend on it.
inline void saveToGallery(const QImage& image, const QString& area, const QString& name)
{
    const QString path = galleryFile(area, name);
    if (!image.save(path))
        qWarning("cannot write %s", qPrintable(path));
}

// "390x844": the size a picture was taken at, as its file name carries it.
inline QString sizeName(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// Whether `widget` is drawn whole inside `window`.
inline bool inside(const QWidget* widget, const QWidget* window)
{
    const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->rect().contains(box);
}

}  // namespace test_support
