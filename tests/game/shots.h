#pragma once
// Saves pictures of screens for a person to look at: <build>/tests/shots/game/<name>.png, or
// under $PELLORIN_SHOTS_DIR when set.

#include <QDir>
#include <QWidget>

namespace game_tests {

inline QString saveShot(QWidget* widget, const QString& name)
{
    QString dir = qEnvironmentVariable("PELLORIN_SHOTS_DIR");
    if (dir.isEmpty())
        dir = QDir::current().filePath(QStringLiteral("shots/game"));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

}  // namespace game_tests
