// A stand-in for App that the apps-apart test loads into real hosts: it does with the services
// the host registered what App does at its start, and says what it found, one line each on
// stdout. The session token it finds is the one App would send to its site to restore the
// session; told that the site refuses it (PELLORIN_PROBE_REFUSE), it removes it, as App removes a
// session its site refused. Other switches:
//   PELLORIN_PROBE_KEEP_TOKEN=<t>   first stores <t> as the session token ("kept:ok")
//   PELLORIN_PROBE_KEEP_CHOICE=<c>  first stores <c> as the chosen language
//   PELLORIN_PROBE_FORGET=1         removes the token at the end ("forgot:ok")
//   PELLORIN_PROBE_HOLD=1           stays running once it has said all ("holding")
// Lines: "kept:", "token:<t>|none|failed", "refused:", "choice:<c>|none", "data:<folder>",
// "cache:<folder>", "index:<ok|failed>" (the picture index's database opened, in the data
// folder), "pictures:<names>" (the files of the picture cache's folder), "forgot:", "holding".
#include "platform/registry.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString setting(const char* name) { return qEnvironmentVariable(name); }

}  // namespace

extern "C" Q_DECL_EXPORT int pellorin_app_main(int argc, char** argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    auto& services = platform::services();
    platform::SecureStore& store = services.secureStore();
    const QString token = QStringLiteral("token");
    const QString choice = QStringLiteral("locale_key");

    if (const QString keep = setting("PELLORIN_PROBE_KEEP_TOKEN"); !keep.isEmpty())
        say(QStringLiteral("kept:") + (QCoro::waitFor(store.write(token, keep)).ok ? QStringLiteral("ok") : QStringLiteral("failed")));
    if (const QString keep = setting("PELLORIN_PROBE_KEEP_CHOICE"); !keep.isEmpty())
        services.preferences().setString(choice, keep);

    const platform::SecureReadResult read = QCoro::waitFor(store.read(token));
    say(QStringLiteral("token:") + (read.found() ? read.value : read.failed() ? QStringLiteral("failed") : QStringLiteral("none")));
    if (read.found() && !setting("PELLORIN_PROBE_REFUSE").isEmpty())
        say(QStringLiteral("refused:") + (QCoro::waitFor(store.remove(token)).ok ? QStringLiteral("ok") : QStringLiteral("failed")));
    say(QStringLiteral("choice:") + services.preferences().getString(choice).value_or(QStringLiteral("none")));

    const platform::AppDirectories& dirs = services.appDirectories();
    say(QStringLiteral("data:") + dirs.applicationSupportDirectory());
    say(QStringLiteral("cache:") + dirs.cacheDirectory());
    say(QStringLiteral("index:") + (services.sqlite().open(QStringLiteral("image_cache.db"), QStringLiteral("probe"))
                                         ? QStringLiteral("ok") : QStringLiteral("failed")));
    services.sqlite().close(QStringLiteral("probe"));
    const QStringList pictures = QDir(dirs.cacheDirectory() + QStringLiteral("/network_images")).entryList(QDir::Files, QDir::Name);
    say(QStringLiteral("pictures:") + pictures.join(u','));

    if (!setting("PELLORIN_PROBE_FORGET").isEmpty())
        say(QStringLiteral("forgot:") + (QCoro::waitFor(store.remove(token)).ok ? QStringLiteral("ok") : QStringLiteral("failed")));
    if (!setting("PELLORIN_PROBE_HOLD").isEmpty()) {
        say(QStringLiteral("holding"));
        return QCoreApplication::exec();
    }
    return 0;
}
