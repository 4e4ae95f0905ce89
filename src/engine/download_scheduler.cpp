#include "engine/download_scheduler.h"

#include "platform/server.h"

#include <QStringList>

namespace engine {

DownloadScheduler::DownloadScheduler(Options options, Hooks hooks, QObject* parent)
    : QObject(parent), options_(options), hooks_(std::move(hooks))
{
    giveWayTimer_.setSingleShot(true);
    connect(&giveWayTimer_, &QTimer::timeout, this, &DownloadScheduler::update);
}

QString DownloadScheduler::hostOf(const QUrl& url)
{
    // An address with its scheme's own port written out goes over the same connections as one
    // without it.
    return platform::serverOf(url);
}

void DownloadScheduler::add(Id id, const QUrl& url)
{
    if (stopped_ || downloads_.contains(id))
        return;
    Download d;
    d.host = hostOf(url);
    d.asked.start();
    Host& host = hosts_[d.host];
    d.place = host.waiting.insert(host.waiting.end(), id);
    const QString name = d.host;
    downloads_.insert(id, std::move(d));
    ++waiting_;
    serve(name);
}

void DownloadScheduler::ended(Id id)
{
    const auto d = downloads_.constFind(id);
    if (d == downloads_.cend() || !d->sent)
        return;
    const QString name = d->host;
    Host& host = hosts_[name];
    host.sent.removeOne(id);
    host.brokenOff -= d->brokenOff ? 1 : 0;
    downloads_.erase(d);
    serve(name);
}

void DownloadScheduler::withdrawn(Id id)
{
    const auto d = downloads_.constFind(id);
    if (d == downloads_.cend() || hooks_.wanted(id))
        return;
    if (!d->sent) {
        // Scrolled away before its turn: never sent. Those behind it keep their turns.
        drop(id);
        return;
    }
    // On its way: it may give its connection to one waited for.
    serve(d->host);
}

void DownloadScheduler::update()
{
    QStringList waiting;
    for (auto it = hosts_.cbegin(); it != hosts_.cend(); ++it) {
        if (!it->waiting.empty())
            waiting.append(it.key());
    }
    for (const QString& host : std::as_const(waiting))
        serve(host);
}

void DownloadScheduler::stop()
{
    stopped_ = true;
    giveWayTimer_.stop();
    toServe_.clear();
    for (Host& host : hosts_) {
        for (Id id : host.waiting)
            downloads_.remove(id);
        host.waiting.clear();
    }
    waiting_ = 0;
}

void DownloadScheduler::drop(Id id)
{
    const auto d = downloads_.find(id);
    if (d == downloads_.end() || d->sent)
        return;
    const auto host = hosts_.find(d->host);
    host->waiting.erase(d->place);
    if (host->waiting.empty() && host->sent.isEmpty())
        hosts_.erase(host);
    downloads_.erase(d);
    --waiting_;
    hooks_.drop(id);
}

void DownloadScheduler::serve(const QString& host)
{
    if (stopped_)
        return;
    if (!toServe_.contains(host))
        toServe_.append(host);
    if (serving_)
        return;
    serving_ = true;
    while (!toServe_.isEmpty() && !stopped_)
        serveNow(toServe_.takeFirst());
    serving_ = false;
}

void DownloadScheduler::serveNow(const QString& name)
{
    // Its free connections go to the first downloads still waited for, in the order asked.
    while (true) {
        const auto host = hosts_.find(name);
        if (host == hosts_.end())
            return;
        if (host->waiting.empty() || host->sent.size() >= qMax(1, options_.connectionsPerHost))
            break;
        const Id id = host->waiting.front();
        if (!hooks_.wanted(id)) {
            drop(id);
            continue;
        }
        host->waiting.pop_front();
        host->sent.append(id);
        Download& d = downloads_[id];
        d.sent = true;
        --waiting_;
        hooks_.send(id);
    }
    const auto host = hosts_.find(name);
    if (host == hosts_.end())
        return;
    if (host->waiting.empty()) {
        if (host->sent.isEmpty())
            hosts_.erase(host);
        return;
    }
    // Every connection is taken. Those held by downloads nobody waits for any more give way, one
    // for each download waited for, once it has waited long enough (the end of the one broken
    // off, told later, frees the connection for it); the first ones waited for are already owed
    // the connections that broken-off downloads are still to free.
    QList<Id> unwanted;
    for (Id id : std::as_const(host->sent)) {
        if (!downloads_.value(id).brokenOff && !hooks_.wanted(id))
            unwanted.append(id);
    }
    int owed = host->brokenOff;
    QList<Id> dead;
    for (auto it = host->waiting.cbegin(); it != host->waiting.cend() && !unwanted.isEmpty(); ++it) {
        if (!hooks_.wanted(*it)) {
            dead.append(*it);
            continue;
        }
        if (owed > 0) {
            --owed;
            continue;
        }
        const qint64 left = qint64(options_.giveWayAfter.count()) - downloads_.value(*it).asked.elapsed();
        if (left > 0) {
            // Those behind it were asked later: none has waited longer.
            if (!giveWayTimer_.isActive() || giveWayTimer_.remainingTime() > left)
                giveWayTimer_.start(std::chrono::milliseconds(left));
            break;
        }
        const Id gives = unwanted.takeFirst();
        downloads_[gives].brokenOff = true;
        ++host->brokenOff;
        hooks_.breakOff(gives);
    }
    for (Id id : std::as_const(dead))
        drop(id);
}

}  // namespace engine
