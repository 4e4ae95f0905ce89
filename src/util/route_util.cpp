#include "util/route_util.h"

#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "malaysia_app/widget/my_dialog.h"
#include "services/auth_manager.h"

#include <QPointer>

namespace route_util {

namespace {

PromoTargets& promoTargets()
{
    static PromoTargets targets;
    return targets;
}

// Default layout while logged out: the log-in page first, then the target once the player is in.
QCoro::Task<void> afterLogin(QPointer<engine::Navigator> navigator, std::function<void(engine::Navigator*)> open)
{
    if (!navigator)
        co_return;
    co_await navigator->pushNamed(QStringLiteral("/login"));
    if (!navigator || !AuthManager::instance().isLogin())
        co_return;
    open(navigator.data());
}

}  // namespace

void kickOutToIndex(QWidget* context)
{
    AuthManager::instance().logout();
    if (engine::Navigator* navigator = engine::Navigator::of(context))
        navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
}

void setPromoTargets(PromoTargets targets)
{
    promoTargets() = std::move(targets);
}

void promoPathRouteTo(QWidget* context, const std::optional<QString>& path)
{
    if (!path || path->isEmpty())
        return;
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator)
        return;
    const PromoTargets& targets = promoTargets();
    switch (AuthManager::instance().app().appVersion) {
    case AppVersion::my: {
        std::function<QWidget*()> make;
        if (*path == QLatin1String("wallet"))
            make = targets.reportWallet;
        else if (*path == QLatin1String("deposit"))
            make = targets.reportDepositPoints;
        if (make)
            MyDialog::square(make(), navigator);
        return;
    }
    case AppVersion::origin: {
        std::function<void(engine::Navigator*)> open;
        if (*path == QLatin1String("wallet")) {
            if (!targets.walletPage)
                return;
            open = [make = targets.walletPage](engine::Navigator* nav) { nav->openPage(make()); };
        } else if (*path == QLatin1String("deposit")) {
            open = [](engine::Navigator* nav) { nav->openNamed(QStringLiteral("/deposit")); };
        } else {
            return;
        }
        if (AuthManager::instance().isLogin())
            open(navigator);
        else
            afterLogin(navigator, std::move(open));
        return;
    }
    case AppVersion::t5:
        return;
    }
}

engine::Route* showFailure(QWidget* context, const QString& text)
{
    if (AuthManager::instance().app().appVersion == AppVersion::my)
        return MyDialog::bunnyGirl(context, text);
    return ModelDialog::show(context, ModelDialog::closeMessage(text));
}

engine::Route* showSessionExpired(QWidget* context)
{
    QPointer<engine::Navigator> navigator = engine::Navigator::of(context);
    if (AuthManager::instance().app().appVersion == AppVersion::my) {
        MyDialog::BunnyGirlOptions options;
        options.title = i18n("sessionExpiredTitle");
        options.onTap = [navigator] {
            if (navigator)
                kickOutToIndex(navigator);
        };
        return MyDialog::bunnyGirl(navigator, i18n("authOutOfDate"), options);
    }
    return ModelDialog::show(navigator, ModelDialog::sessionExpiredDialog());
}

engine::Route* routeOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    engine::Navigator* navigator = engine::Navigator::of(widget);
    if (!navigator)
        return nullptr;
    for (engine::Route* route : navigator->routes()) {
        QWidget* content = route->content();
        if (content && (content == widget || content->isAncestorOf(widget)))
            return route;
    }
    return nullptr;
}

}  // namespace route_util
