#include "services/version_updater.h"

#include "networking/http_connect.h"

#include <algorithm>

VersionUpdater& VersionUpdater::instance()
{
    static VersionUpdater updater;
    return updater;
}

std::optional<QList<QString>> VersionUpdater::versionParts(const QString& text)
{
    QString core = text.trimmed();
    // Build metadata ("+4") and pre-release tags ("-beta") do not take part in the comparison.
    // Looked for character by character: a pattern for two characters compiled the expression
    // engine's machine code (and paged in its compiler) at every start.
    const auto cut = std::find_if(core.cbegin(), core.cend(), [](QChar c) { return c == u'-' || c == u'+'; });
    core.truncate(cut - core.cbegin());
    if (core.isEmpty())
        return std::nullopt;
    QList<QString> parts;
    for (const QString& raw : core.split(u'.')) {
        if (raw.isEmpty())
            return std::nullopt;
        for (QChar c : raw) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        // Compared as digit strings so that no part can overflow an integer.
        qsizetype lead = 0;
        while (lead < raw.size() - 1 && raw.at(lead) == u'0')
            ++lead;
        parts.append(raw.mid(lead));
    }
    return parts;
}

std::optional<int> VersionUpdater::compareVersions(const QString& a, const QString& b)
{
    const auto pa = versionParts(a);
    const auto pb = versionParts(b);
    if (!pa || !pb)
        return std::nullopt;
    const qsizetype n = std::max(pa->size(), pb->size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString x = i < pa->size() ? pa->at(i) : QStringLiteral("0");
        const QString y = i < pb->size() ? pb->at(i) : QStringLiteral("0");
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        const int c = QString::compare(x, y);
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

bool VersionUpdater::isUpdateNeeded(const QString& installed, const QString& offered)
{
    const auto c = compareVersions(installed, offered);
    return c && *c < 0;
}
QCoro::Task<QString> VersionUpdater::installedVersion()
{
    return HttpConnect::instance().appVersion();
}

QCoro::Task<bool> VersionUpdater::shouldUpdate()
{
    const QString installed = co_await installedVersion();
    const QString offered = co_await HttpConnect::instance().appVersion(false);
    if (installed == QLatin1String("null") || offered == QLatin1String("null"))
        co_return false;
    if (!compareVersions(installed, offered))
        co_return false;
    version = offered;
    const bool needed = isUpdateNeeded(installed, offered);
    updateNeeded = needed;
    co_return needed;
}
