#include "flows/promotions.h"

#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/outcome_place.h"
#include "kit/page_scaffold.h"
#include "kit/promotion_detail_parts.h"
#include "kit/submit.h"
#include "networking/http_connect.h"
#include "util/failure_text.h"
#include "util/route_util.h"
#include "util/settled_task.h"
#include "util/type_util.h"

#include <QDateTime>
#include <algorithm>
#include <map>

namespace kit {

namespace {

// A promotion that shows no times.
constexpr qint64 timelessType = 4;
// A promotion handed out without joining.
constexpr qint64 noJoinDistribution = 0;

// "all_days" as a count of days: a whole number of 0 to maxDays; anything else gives none.
int dayCount(const std::optional<QString>& allDays)
{
    if (!allDays)
        return 0;
    bool ok = false;
    const int days = allDays->trimmed().toInt(&ok);
    return ok && days >= 0 && days <= DailySignIn::maxDays ? days : 0;
}

// The claims on their way, for the whole process: a view closed while its claim is out and opened
// again shares the guard of the one before, so the claim cannot go out twice.
const InFlight::Shared& joinClaims(const std::optional<qint64>& promotionId)
{
    static std::map<std::optional<qint64>, InFlight::Shared> claims;
    return claims[promotionId];
}

const InFlight::Shared& signInClaims(const QString& day)
{
    static std::map<QString, InFlight::Shared> claims;
    return claims[day];
}

QString today() { return type_util::intToDayStr(QDateTime::currentSecsSinceEpoch()); }

}  // namespace

bool isDailyBonus(const Promotion& promotion)
{
    return promotion.type == dailyBonusType;
}

QStringList promotionTimes(const Promotion& promotion)
{
    QStringList times;
    if (promotion.type == timelessType)
        return times;
    for (const std::optional<qint64>& time : {promotion.startTime, promotion.endTime})
        if (time.value_or(0) > 0)
            times.append(type_util::intToDateStr(*time));
    return times;
}

bool offersJoin(const Promotion& promotion)
{
    return promotion.distributionType != noJoinDistribution;
}

// ---- Join -----------------------------------------------------------------------------------------

namespace {

// The answer of a join, over `where`; the box's OK closes `view` (the detail) when it is still
// open.
void tellJoined(QWidget* where, const QPointer<QWidget>& view, const Settled<std::optional<QString>>& outcome)
{
    if (outcome.error) {
        // The detail stays open to join again; an expired session ends the session.
        handleFailure(where, outcome.error);
        return;
    }
    MessageOptions options;
    options.onOk = [view] {
        if (engine::Route* route = view ? route_util::routeOf(view) : nullptr)
            route->close();
    };
    layoutKit().message(where, outcome.value->value_or(QString()), std::move(options));
}

}  // namespace

PromotionJoin::PromotionJoin(Promotion promotion, QWidget* view)
    : QObject(view), promotion_(std::move(promotion)), view_(view), guard_(joinClaims(promotion_.id))
{
}

void PromotionJoin::join()
{
    detach(run(), "promotion join");
}

QCoro::Task<void> PromotionJoin::run()
{
    // One runs, from this view or from one closed since: this tap sends nothing. The answer is
    // told whatever becomes of the view: closing it does not undo the claim.
    using Outcome = Settled<std::optional<QString>>;
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(guard_, this, [this] { return HttpConnect::instance().promotionApply(promotion_); },
                                       SubmitTold<PromotionJoin, Outcome>{
                                           .onScreen =
                                               [](PromotionJoin& join, const Outcome& outcome) {
                                                   if (QWidget* view = join.view_)
                                                       tellJoined(view, view, outcome);
                                                   emit join.ended();
                                               },
                                           .onGone = [](engine::Navigator* navigator,
                                                        const Outcome& outcome) { tellJoined(navigator, nullptr, outcome); }});
    co_await std::move(sending);
}

// ---- Detail ---------------------------------------------------------------------------------------

PromotionDetailView::PromotionDetailView(Promotion promotion, QWidget* parent)
    : QWidget(parent),
      promotion_(promotion),
      times_(promotionTimes(promotion_)),
      joining_(new PromotionJoin(std::move(promotion), this))
{
    connect(joining_, &PromotionJoin::ended, this, &PromotionDetailView::joinEnded);
}

void PromotionDetailView::addButtons(QHBoxLayout* row, QSize button, qreal textSize)
{
    const PromotionButtons tapped = addPromotionButtons(row, button, textSize, offersJoin(promotion_),
                                                        [this] { closeDetail(); }, [this] { joinTapped(); });
    close_ = tapped.close;
    join_ = tapped.join;
}

void PromotionDetailView::joinTapped()
{
    joining_->join();
}

void PromotionDetailView::closeDetail()
{
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
}

// ---- Daily sign-in -----------------------------------------------------------------------------

QList<DailySignIn::Day> DailySignIn::daysOf(const std::optional<DailyLoginInfo>& info)
{
    QList<Day> days;
    if (!info)
        return days;
    const int count = dayCount(info->allDays);
    const qint64 loginDays = info->loginDays.value_or(0);
    for (int d = 1; d <= count; ++d) {
        const QString number = QString::number(d);
        Day day;
        day.isSigned = loginDays >= d;
        const auto own = std::find_if(info->bonus.cbegin(), info->bonus.cend(),
                                      [&number](const DailyBonus& bonus) { return bonus.days == number; });
        if (own != info->bonus.cend()) {
            day.bonus = *own;
            day.special = true;
        } else {
            day.bonus.days = number;
            day.bonus.amount = info->dailyAmount;
        }
        days.append(day);
    }
    return days;
}

bool DailySignIn::canSignIn(const std::optional<DailyLoginInfo>& info)
{
    if (!info)
        return true;
    return info->loginDate != type_util::intToDayStr(QDateTime::currentSecsSinceEpoch());
}

DailySignIn::DailySignIn(Promotion promotion, QWidget* view)
    : QObject(view), promotion_(std::move(promotion)), view_(view)
{
}

qint64 DailySignIn::loginDays() const
{
    return info_ ? info_->loginDays.value_or(0) : 0;
}

QString DailySignIn::dailyAmount() const
{
    return info_ ? info_->dailyAmount.value_or(QString()) : QString();
}

void DailySignIn::load()
{
    detach(fetch(), "daily sign-in state");
}

QCoro::Task<void> DailySignIn::fetch()
{
    const auto answer = co_await guarded(this, HttpConnect::instance().loginInfo());
    if (answer.dropped)
        co_return;
    // A failed load keeps what is shown.
    if (answer.value) {
        info_ = *answer.value;
        emit changed();
    }
    emit loaded();
}

void DailySignIn::signIn()
{
    detach(runSignIn(), "daily sign-in");
}

QCoro::Task<void> DailySignIn::runSignIn()
{
    if (!canSignIn())
        co_return;  // today is taken: the grey button does nothing
    InFlight claim(signInClaims(today()));
    std::optional<InFlight::Hold> hold = claim.tryHold();
    if (!hold)
        co_return;  // one runs, from this view or from one closed since: this tap sends nothing
    // The answer is told whatever becomes of the view: closing it does not undo the sign-in.
    using Outcome = Settled<std::optional<QString>>;
    QPointer<engine::Route> box;
    bool boxShown = false;
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(this, [this] { return HttpConnect::instance().dailyBonusLogin(promotion_); },
                                       SubmitTold<DailySignIn, Outcome>{
                                           .onScreen =
                                               [&hold, &box, &boxShown](DailySignIn& shown, const Outcome& outcome) {
                                                   if (outcome.error) {
                                                       hold.reset();
                                                       handleFailure(shown.view_, outcome.error);
                                                       emit shown.signInEnded();
                                                       return;
                                                   }
                                                   const QString message = outcome.value->value_or(QString());
                                                   if (message.isEmpty()) {
                                                       emit shown.signInEnded();
                                                       return;
                                                   }
                                                   // The server's answer first; once the player has closed it, the
                                                   // state again, so the button greys when the server counts today.
                                                   // No second sign-in meanwhile.
                                                   box = layoutKit().message(shown.view_, message);
                                                   boxShown = true;
                                               },
                                           .onGone =
                                               [&hold](engine::Navigator* navigator, const Outcome& outcome) {
                                                   hold.reset();
                                                   if (outcome.error)
                                                       handleFailure(navigator, outcome.error);
                                                   else if (const QString message = outcome.value->value_or(QString()); !message.isEmpty())
                                                       layoutKit().message(navigator, message);
                                               }});
    co_await std::move(sending);
    if (!boxShown)
        co_return;
    if (box) {
        QCoro::Task<QVariant> closing = box->result();
        const auto closed = co_await guarded(this, std::move(closing));
        if (closed.dropped)
            co_return;
    }
    hold.reset();
    const auto fetched = co_await guarded(this, fetch());
    if (!fetched.dropped)
        emit signInEnded();
}

QCoro::Task<std::optional<QList<Promotion>>> promotionList()
{
    return HttpConnect::instance().promotionList();
}

QCoro::Task<QList<PromotionDetail>> promotionRecords()
{
    return HttpConnect::instance().promotionDetailList();
}

PromotionRecordsLoad::PromotionRecordsLoad(QWidget* view, PageScaffold* failed) : QObject(view), failed_(failed) {}

void PromotionRecordsLoad::start()
{
    detach(run(), "promotion records load");
}

QCoro::Task<void> PromotionRecordsLoad::run()
{
    const auto answer = co_await guarded(this, promotionRecords());
    if (answer.dropped)
        co_return;
    failed_->setVisible(bool(answer.error));
    if (answer.error)
        failed_->showFailed(failure_text::of(answer.error), [this] {
            failed_->hide();
            start();
        });
    if (answer.value)
        emit arrived(*answer.value);
    emit ended();
}

}  // namespace kit
