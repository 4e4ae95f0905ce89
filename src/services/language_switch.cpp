/*
 * Holds no language state of its own: the readers ask Settings on each call, and choose() works
 * through channel, saving, translations and restart in that order.
 */
#include "services/language_switch.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "networking/socket_io_connect.h"
#include "services/auth_manager.h"
#include "services/settings.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace language_switch {

bool isKnown(const QString& code)
{
    // Matching is exact and case-sensitive: "zh_CN" is known, "zh_cn" is not.
    static const QStringList known{QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("zh_CN"),
                                   QStringLiteral("ms_MY"), QStringLiteral("vi")};
    return known.contains(code);
}

QString current()
{
    const QString saved = Settings::instance().currentLocale();
    return saved.isEmpty() ? QStringLiteral("en") : saved;
}

QString currentName()
{
    const QString code = current();
    const QString name = AuthManager::instance().app().languageName(code);
    return name.isEmpty() ? code : name;
}

bool choose(const QString& code, engine::Navigator* restartOn, Same same)
{
    // Stands before the early returns, so even choosing the saved language again closes a leftover
    // channel.
    if (!AuthManager::instance().isLogin())
        SocketIOConnect::instance().disconnect();
    // With nothing saved, current() gives "en", yet choosing "en" passes this test and is saved.
    if (same == Same::changesNothing && code == Settings::instance().currentLocale())
        return false;
    Settings::instance().locale(code);
    if (!isKnown(code))
        return false;
    engine::Localization::instance().setLocale(code);
    if (restartOn) {
        // Not from inside the tap: the restart removes the dialog whose handler is running.
        QPointer<engine::Navigator> navigator(restartOn);
        // As the timer's context, restartOn cancels the call if destroyed first.
        QTimer::singleShot(0, restartOn, [navigator] {
            if (navigator)
                navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        });
    }
    // The restart, if asked for, is still queued here.
    return true;
}

}  // namespace language_switch
