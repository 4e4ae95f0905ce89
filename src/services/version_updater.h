#pragma once
// Decides whether the installed application is older than the version the site offers
// ("/index/version.json"). The default and template-5 home pages ask when they open; the update
// dialog shows `version`.
//
// Versions are compared part by part as whole numbers ("1.2.10" is newer than "1.2.3", "2.0.0"
// newer than "1.100.0"); missing parts count as 0 ("1.2" equals "1.2.0"); a pre-release or build
// suffix ("1.2.3-beta", "1.2.3+4") is ignored. A text that is not a version at all never asks
// for an update.

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class VersionUpdater : public QObject {
    Q_OBJECT
public:
    static VersionUpdater& instance();

    // The site's version text from the last check that compared two versions.
    std::optional<QString> version;
    // The last answer of shouldUpdate.
    std::optional<bool> updateNeeded;

    // The installed application's own version (the settings and the page footers show it).
    static QCoro::Task<QString> installedVersion();

    // Reads the installed and the offered version and answers whether an update is needed.
    // Never fails: an unreadable version on either side answers false and changes nothing.
    QCoro::Task<bool> shouldUpdate();

    // The numeric parts of a version text, or nothing when it is not a version.
    static std::optional<QList<QString>> versionParts(const QString& text);
    // <0 when a is older, 0 when equal, >0 when newer; nothing when either is not a version.
    static std::optional<int> compareVersions(const QString& a, const QString& b);
    // Whether `offered` is newer than `installed`; false when either is not a version.
    static bool isUpdateNeeded(const QString& installed, const QString& offered);

private:
    VersionUpdater() = default;
};
