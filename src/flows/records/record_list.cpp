/*
 * Runs the list requests of the three record screens, one at a time per controller. fetch() raises
 * the busy flag and calls the controller's send(), which reads its filter once and hands the HTTP
 * task to receive(); finished() lowers the flag before the page or the failure is signalled.
 * Loading the transaction kinds or the platforms goes past this flag, so it can overlap a list
 * request.
 */
#include "flows/records/record_list.h"

#include "networking/http_connect.h"
#include "services/site_service.h"

namespace kit {

RecordFetch::RecordFetch(QObject* parent)
    : QObject(parent)
    , pager_([this](qint64 page) { fetch(page); }, [this](const QString& key) { emit warning(key); })
{
}

bool RecordFetch::fetch(qint64 page)
{
    // The loading box keeps a second request from starting; this holds without one as well.
    if (busy_)
        return false;
    // Flag and count change before the signal, so a slot that calls fetch() again is refused.
    busy_ = true;
    ++fetchCount_;
    emit busyChanged(true);
    send(page);
    return true;
}

void RecordFetch::finished()
{
    busy_ = false;
    emit busyChanged(false);
}

// --- inquiry ------------------------------------------------------------------------------------

PointRecords::PointRecords(WallClock clock, QObject* parent)
    : RecordPages(parent)
    , filter_(std::move(clock))
{
}

void PointRecords::send(qint64 page)
{
    const PointQuery query = filter_.query();
    // Kept apart from the shown kind: pageTaken() copies it once the page has arrived, so a failed
    // request leaves the cards with their old kind.
    sentKind_ = query.kind;
    receive(HttpConnect::instance().pointRecordList(page, query.range, query.kind));
}

// --- transactions -------------------------------------------------------------------------------

TransRecords::TransRecords(WallClock clock, QObject* parent)
    : RecordPages(parent)
    , filter_(std::move(clock))
{
}

bool TransRecords::apply() { return fetch(0); }

void TransRecords::send(qint64 page)
{
    const TransQuery query = filter_.query();
    // Page 0, as apply() passes it, becomes nullopt; page 3 is sent as 3.
    receive(HttpConnect::instance().transactionList(query.kindId, page > 0 ? std::optional<qint64>(page) : std::nullopt,
                                                    query.quickRange, query.range));
}

void TransRecords::loadKinds() { takeKinds(QPointer<TransRecords>(this)); }

QCoro::Task<> TransRecords::takeKinds(QPointer<TransRecords> self)
{
    const Settled<QList<TransAmountType>> kinds = co_await settled(HttpConnect::instance().transAmountTypeList());
    // The controller may have been deleted during the wait, so self is tested before any member is
    // touched.
    if (!self || !kinds.value)
        co_return;
    self->filter_.setKinds(*kinds.value);
    emit self->filterChanged();
}

// --- bets ---------------------------------------------------------------------------------------

BetRecords::BetRecords(WallClock clock, QObject* parent)
    : RecordPages(parent)
    , filter_(std::move(clock))
{
}

void BetRecords::send(qint64 page)
{
    const BetQuery query = filter_.query();
    receive(HttpConnect::instance().betRecordList(query.platformId, page, query.range));
}

void BetRecords::loadPlatforms() { takePlatforms(QPointer<BetRecords>(this)); }

QCoro::Task<> BetRecords::takePlatforms(QPointer<BetRecords> self)
{
    const Settled<std::optional<GamePlatformList>> platforms = co_await settled(site_service::gamePlatforms());
    if (!self || !platforms.value)
        co_return;
    self->filter_.setPlatforms(*platforms.value);
    emit self->filterChanged();
}

}  // namespace kit
