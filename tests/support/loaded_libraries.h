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
