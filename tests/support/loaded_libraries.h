#pragma once
// What this process has loaded so far, read from its own memory map: which image-format plugins
// (a picture read by the decoder its format names loads no other plugin, and some load none at
// all), and whether a library is in (those loaded with their first use are not, before it). And
// what a program or library of the build links.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace loaded_libraries {

inline QList<QByteArray> memoryMap()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return maps.readAll().split('\n');
}

// Whether a library whose file name starts with `name` ("libQt6Svg.so") is loaded.
inline bool isLoaded(const QByteArray& name)
{
    for (const QByteArray& line : memoryMap()) {
        if (line.contains('/' + name))
            return true;
    }
    return false;
}

inline QStringList imagePlugins()
{
    const QList<QByteArray> map = memoryMap();
    if (map.isEmpty())
        return {QStringLiteral("(the memory map cannot be read)")};
    QStringList plugins;
    for (const QByteArray& line : map) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        const QString name = QFileInfo(QString::fromUtf8(line.mid(at))).fileName();
        if (!plugins.contains(name))
            plugins << name;
    }
    plugins.sort();
    return plugins;
}

// The OpenGL driver's libraries loaded so far (file names, sorted): Mesa's GLX and EGL vendor
// libraries, its GL API table, the DRI drivers and Qt's GL integration plugins. The vendor-neutral
// dispatch libraries (libGLX, libEGL, libOpenGL) come with Qt GUI itself and are not counted:
// the driver behind them is loaded with the first OpenGL context.
inline QStringList openGlDriverLibraries()
{
    static const char* const kDriverMarks[] = {"/libGLX_", "/libEGL_", "/libglapi", "_dri.so", "/libgallium",
                                              "/xcbglintegrations/", "/egldeviceintegrations/"};
    QStringList found;
    for (const QByteArray& line : memoryMap()) {
        for (const char* mark : kDriverMarks) {
            if (!line.contains(mark))
                continue;
            const QString name = QFileInfo(QString::fromUtf8(line.mid(line.indexOf('/')))).fileName();
            if (!found.contains(name))
                found << name;
        }
    }
    found.sort();
    return found;
}

// The libraries `binary` links, as the tool prints them: with `withTheirs`, every library loaded
// with it (ldd), else only those it names itself (readelf -d). Empty when the tool failed.
inline QByteArray linkedLibraries(const QString& binary, bool withTheirs)
{
    QProcess tool;
    if (withTheirs)
        tool.start(QStringLiteral("ldd"), {binary});
    else
        tool.start(QStringLiteral("readelf"), {QStringLiteral("-d"), binary});
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

}  // namespace loaded_libraries
