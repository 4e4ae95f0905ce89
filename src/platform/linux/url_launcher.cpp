/*
 * Decides whether a URL may leave the app and hands it over. canLaunch lower-cases the scheme and
 * turns down refused ones first, then accepts web URLs that name a host and asks the handler
 * lookup about the rest; launch repeats that decision before it calls the opener. The default
 * lookup reads the XDG files again on each call, so a change in installed applications counts
 * without a restart.
 */
#include "platform/linux/url_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace platform::desktop {

namespace {
// Compares exact case, so the caller lower-cases the scheme first.
bool isWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QStringList configDirs()
{
    QStringList dirs;
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    dirs << home;
    const QString rest = qEnvironmentVariable("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    dirs << rest.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return dirs;
}

QStringList applicationDirs()
{
    QStringList dirs;
    const QString home = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    dirs << home + QStringLiteral("/applications");
    const QString rest = qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& d : rest.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << d + QStringLiteral("/applications");
    return dirs;
}

// The lines "<mime>=a.desktop;b.desktop;" of the given groups of an XDG list file.
QStringList entriesFor(const QString& path, const QStringList& groups, const QString& mime)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList found;
    QString group;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Strips both brackets: "[MIME Cache]" has 12 characters, so mid(1, 10) leaves "MIME
            // Cache".
            group = line.mid(1, line.size() - 2);
            continue;
        }
        if (!groups.contains(group))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines with no "=" (eq is -1) or with nothing before it (eq is 0).
        if (eq <= 0 || line.left(eq).trimmed() != mime)
            continue;
        // The usual closing ";" would give an empty last name, and desktopFileExists("") would
        // then find the folder itself and report a handler.
        found << line.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return found;
}

// A list can still name an application that has since been removed, so an entry counts only if its
// file is in one of the folders.
bool desktopFileExists(const QString& name)
{
    for (const QString& dir : applicationDirs())
        if (QFileInfo::exists(dir + QLatin1Char('/') + name))
            return true;
    return false;
}
}  // namespace

DesktopUrlLauncher::DesktopUrlLauncher()
    : DesktopUrlLauncher([](const QUrl& url) { return QDesktopServices::openUrl(url); }, &xdgHasSchemeHandler)
{
}

DesktopUrlLauncher::DesktopUrlLauncher(Opener opener, HandlerLookup hasHandler)
    : opener_(std::move(opener)), hasHandler_(std::move(hasHandler))
{
}

bool DesktopUrlLauncher::isRefusedScheme(const QString& scheme)
{
    // Schemes that reach this machine's files, run script or name the browser's own pages.
    static const QStringList refused{
        QStringLiteral("file"),       QStringLiteral("javascript"), QStringLiteral("data"),
        QStringLiteral("vbscript"),   QStringLiteral("about"),      QStringLiteral("blob"),
        QStringLiteral("filesystem"), QStringLiteral("qrc"),        QStringLiteral("view-source"),
        QStringLiteral("chrome"),     QStringLiteral("resource"),   QStringLiteral("trash"),
        QStringLiteral("recent"),     QStringLiteral("computer"),   QStringLiteral("network"),
        QStringLiteral("burn"),       QStringLiteral("admin")};
    // Lower-cased here as well, since this is public and may be given a scheme as typed: "FILE" is
    // refused like "file".
    return refused.contains(scheme.toLower());
}

bool DesktopUrlLauncher::xdgHasSchemeHandler(const QString& scheme)
{
    // An empty or upper-case scheme fails here; canLaunch passes it already lower-cased.
    static const QRegularExpression valid(QStringLiteral("^[a-z][a-z0-9+.-]*$"));
    if (!valid.match(scheme).hasMatch())
        return false;
    const QString mime = QStringLiteral("x-scheme-handler/") + scheme;
    const QStringList listGroups{QStringLiteral("Default Applications"), QStringLiteral("Added Associations")};
    QStringList listFiles;
    for (const QString& d : configDirs())
        listFiles << d + QStringLiteral("/mimeapps.list");
    for (const QString& d : applicationDirs())
        listFiles << d + QStringLiteral("/mimeapps.list");
    // The first entry whose desktop file exists settles it; which application it is does not
    // matter, only that there is one.
    for (const QString& file : listFiles)
        for (const QString& app : entriesFor(file, listGroups, mime))
            if (desktopFileExists(app))
                return true;
    for (const QString& dir : applicationDirs()) {
        for (const QString& app : entriesFor(dir + QStringLiteral("/mimeinfo.cache"), {QStringLiteral("MIME Cache")}, mime))
            if (desktopFileExists(app))
                return true;
        // Desktop files not yet in a cache (e.g. just installed into the user's folder).
        const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QFileInfo& fi : files) {
            // Here the key is MimeType and the values are the types, the reverse of the lists
            // above, so the wanted type is looked for among the values.
            const QStringList types = entriesFor(fi.filePath(), {QStringLiteral("Desktop Entry")}, QStringLiteral("MimeType"));
            if (types.contains(mime))
                return true;
        }
    }
    return false;
}

bool DesktopUrlLauncher::canLaunch(const QUrl& url) const
{
    // A URL without a scheme is relative: "example.com/a" parses as a path and stops here.
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (isRefusedScheme(scheme))
        return false;
    if (isWebScheme(scheme))
        return !url.host().isEmpty();
    // Calling an empty std::function throws, so a launcher built without a lookup answers false
    // instead.
    return hasHandler_ && hasHandler_(scheme);
}

bool DesktopUrlLauncher::launch(const QUrl& url, LaunchMode mode)
{
    // The desktop has no in-app browser: every mode ends in the browser or the other app.
    Q_UNUSED(mode);
    // Checked again so that a caller who never asked canLaunch cannot get a refused scheme to the
    // opener.
    if (!canLaunch(url))
        return false;
    return opener_ && opener_(url);
}

}  // namespace platform::desktop
