#include "engine/download_scheduler.h"

#include <algorithm>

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
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
    return scheme + u':' + url.host().toLower() + u':' + QString::number(port);
}

void DownloadScheduler::add(Id id, const QUrl& url)
{
    Download d;
    d.id = id;
    d.host = hostOf(url);
    d.asked.start();
    waiting_.append(d);
    update();
}

void DownloadScheduler::ended(Id id)
{
    sent_.remove(id);
    update();
}

void DownloadScheduler::withdrawn(Id id)
{
    Q_UNUSED(id);
    update();
}

void DownloadScheduler::stop()
{
    stopped_ = true;
    waiting_.clear();
    giveWayTimer_.stop();
}

void DownloadScheduler::update()
{
    if (stopped_)
        return;
    // Per host: the connections free, those a broken-off download is still to free, and
    // whether one is held by a download nobody waits for.
    struct Room {
        int free = 0;
        int coming = 0;
        bool unwanted = true;
    };
    QHash<QString, Room> rooms;
    const auto roomOf = [this, &rooms](const QString& host) -> Room& {
        auto r = rooms.find(host);
        if (r == rooms.end()) {
            Room room{qMax(1, options_.connectionsPerHost), 0, true};
            for (const Download& s : std::as_const(sent_)) {
                if (s.host == host) {
                    --room.free;
                    room.coming += s.brokenOff ? 1 : 0;
                }
            }
            r = rooms.insert(host, room);
        }
        return *r;
    };
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const Download d = *it;
        if (!hooks_.wanted(d.id)) {
            // Scrolled away before its turn: never sent.
            it = waiting_.erase(it);
            hooks_.drop(d.id);
            continue;
        }
        Room& room = roomOf(d.host);
        if (room.free > 0) {
            --room.free;
            it = waiting_.erase(it);
            const qsizetype at = it - waiting_.begin();
            sent_.insert(d.id, d);
            hooks_.send(d.id);
            it = waiting_.begin() + qMin(at, waiting_.size());
            continue;
        }
        if (room.coming > 0 || !room.unwanted) {
            room.coming = qMax(0, room.coming - 1);
            ++it;
            continue;
        }
        // Every connection to its host is taken: one held by a download nobody waits for any
        // more gives way once this one has waited long enough (its end, told later, frees the
        // connection for this one).
        const auto unwanted = std::find_if(sent_.begin(), sent_.end(), [this, &d](const Download& other) {
            return !other.brokenOff && other.host == d.host && !hooks_.wanted(other.id);
        });
        if (unwanted == sent_.end()) {
            room.unwanted = false;  // the others of its host wait as well
        } else {
            const qint64 left = qint64(options_.giveWayAfter.count()) - d.asked.elapsed();
            if (left <= 0) {
                unwanted->brokenOff = true;
                hooks_.breakOff(unwanted->id);
            } else if (!giveWayTimer_.isActive() || giveWayTimer_.remainingTime() > left) {
                giveWayTimer_.start(std::chrono::milliseconds(left));
            }
        }
        ++it;
    }
}

}  // namespace engine
