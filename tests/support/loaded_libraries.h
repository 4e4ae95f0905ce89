#pragma once
// Which image-format plugins this process has loaded so far (their file names, sorted), read
// from the process's own memory map: a picture read by the decoder its format names loads no
// other plugin, and some load none at all.

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace loaded_libraries {

inline QStringList imagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(the memory map cannot be read)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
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

}  // namespace loaded_libraries
