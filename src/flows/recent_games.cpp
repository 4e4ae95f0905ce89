/*
 * Limits how often a hall's providers are requested and publishes each answer in reverse order.
 * appeared() and leaving() both end in load(), which sets the busy flag and starts fetch(). The
 * flag falls again once the request settles, with a value or without, so a failure does not block
 * later loads.
 */
#include "flows/recent_games.h"

#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "util/settled_task.h"

#include <QPointer>
#include <algorithm>

namespace kit {

RecentGames::RecentGames(qint64 hallId, Request request, engine::Clock& clock, QObject* parent)
    : QObject(parent), hallId_(hallId), request_(request ? std::move(request) : siteRequest()), clock_(clock)
{
}

RecentGames::Request RecentGames::siteRequest()
{
    return [](qint64 hallId) { return HttpConnect::instance().platformList(hallId); };
}

void RecentGames::appeared()
{
    if (firstLoad_ || (AuthManager::instance().amtNeedReload() && !loading_)) {
        firstLoad_ = false;
        load();
    }
}

void RecentGames::leaving()
{
    load();
}

bool RecentGames::load()
{
    const qint64 now = clock_.nowMs();
    // Exactly 60,000 ms after the last attempt is still refused. The first call passes because no
    // time is stored yet.
    if (lastAttemptMs_ && now - *lastAttemptMs_ <= kThrottleMs)
        return false;
    lastAttemptMs_ = now;
    if (loading_)
        return false;
    loading_ = true;
    QCoro::connect(fetch(), this, [] {});
    return true;
}

QCoro::Task<void> RecentGames::fetch()
{
    // The object can be destroyed during the co_await, so members are touched afterwards only if
    // this pointer still holds.
    QPointer<RecentGames> self(this);
    const Settled<QList<GameCatagory>> reply = co_await settled(request_(hallId_));
    if (reply.value) {
        // The games played are in; the flag is the session's, so it is cleared even when the
        // view has gone meanwhile.
        AuthManager::instance().clearAmtNeedReload();
    }
    if (!self)
        co_return;
    loading_ = false;
    if (!reply.value)
        co_return;
    QList<GameCatagory> providers = *reply.value;
    std::reverse(providers.begin(), providers.end());
    providers_ = std::move(providers);
    emit providersChanged();
}

}  // namespace kit
