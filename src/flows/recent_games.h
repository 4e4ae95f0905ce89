#pragma once
// The recently played games of the recent-games hall, as the default and template-5 recent
// pages show them: the hall's providers, the last one the site names first, each with its games.
// The view tells the model when it appears (or its surroundings change) and when it leaves; the
// model reloads at the first appearance, whenever a game has been played since (the session's
// amount-reload flag), and when the view leaves, but never twice within a minute: a trigger
// inside that minute is dropped, not put off. A failed load keeps the list and the flag, and
// the next trigger past the minute loads again.

#include "engine/clock.h"
#include "model/game_catagory.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

namespace kit {

class RecentGames : public QObject {
    Q_OBJECT
public:
    // HttpConnect::platformList, or a double; may throw.
    using Request = std::function<QCoro::Task<QList<GameCatagory>>(qint64 hallId)>;

    static constexpr qint64 kThrottleMs = 60'000;

    explicit RecentGames(qint64 hallId, Request request = siteRequest(),
                         engine::Clock& clock = engine::Clock::system(), QObject* parent = nullptr);

    static Request siteRequest();

    // The providers of the last answer, last provider first; the games of each in the site's order.
    const QList<GameCatagory>& providers() const { return providers_; }
    bool isLoading() const { return loading_; }

    // The view appeared or what it depends on changed: loads the first time, and afterwards when
    // a game has been played since the last load and no load runs.
    void appeared();
    // The view is being taken off the screen.
    void leaving();
    // Loads unless the last attempt is less than a minute old or a load runs; either way a
    // trigger past the minute starts the minute again. True when a request went out.
    bool load();

signals:
    void providersChanged();

private:
    QCoro::Task<void> fetch();

    qint64 hallId_;
    Request request_;
    engine::Clock& clock_;
    QList<GameCatagory> providers_;
    bool firstLoad_ = true;
    bool loading_ = false;
    std::optional<qint64> lastAttemptMs_;
};

}  // namespace kit
