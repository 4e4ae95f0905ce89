#pragma once
// Where the galleries keep their pictures for a person to look at: $PELLORIN_GALLERY_DIR/<area>,
// else "gallery/<area>" beside the test program, one folder a test folder; the sizes they take
// them at, the grab itself, and the check every gallery makes of what it grabbed, that a widget
// stands whole inside the window.

#include "support/screens.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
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

// The rows of a gallery: a "size" column, with the phone (390x844) and the tablet (1024x768).
inline void phoneAndTabletRows()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << QSize(390, 844);
    QTest::newRow("tablet") << QSize(1024, 768);
}

// The rows of a template-5 gallery: the phone and the tablet in each of `themes`, with a "size"
// and a "theme" column ("phone, theme 0", "tablet, theme 0", ...).
inline void phoneAndTabletRows(std::initializer_list<int> themes)
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("theme");
    for (int theme : themes) {
        QTest::addRow("phone, theme %d", theme) << QSize(390, 844) << theme;
        QTest::addRow("tablet, theme %d", theme) << QSize(1024, 768) << theme;
    }
}

// Grabs `window`, once what it shows has come to rest, as <name>_<w>x<h>.png in the gallery of
// `area` (the size the gallery asked for, else the window's own): two runs then give the same
// picture. False when the picture could not be saved.
inline bool grabToGallery(QWidget* window, const QString& area, const QString& name, QSize size = {})
{
    settle(window);
    if (!size.isValid())
        size = window->size();
    return window->grab().save(galleryFile(area, name + QLatin1Char('_') + sizeName(size)));
}

// Whether `widget` is drawn whole inside `window`.
inline bool inside(const QWidget* widget, const QWidget* window)
{
    const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->rect().contains(box);
}

}  // namespace test_support
