#include "flows/promotions.h"

#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/outcome_place.h"
#include "kit/page_scaffold.h"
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
    std::optional<InFlight::Hold> hold = guard_.tryHold();
    if (!hold)
        co_return;  // one runs, from this view or from one closed since: this tap sent nothing
    // The answer is told whatever becomes of the view: closing it does not undo the claim.
    const QPointer<PromotionJoin> self(this);
    const OutcomePlace place(view_);
    const Settled<std::optional<QString>> outcome =
        co_await settled(HttpConnect::instance().promotionApply(promotion_));
    hold.reset();
    if (QWidget* where = place.context()) {
        if (outcome.error) {
            // The detail stays open to join again; an expired session ends the session.
            handleFailure(where, outcome.error);
        } else {
            const QPointer<QWidget> view = self ? view_ : nullptr;
            MessageOptions options;
            options.onOk = [view] {
                if (engine::Route* route = view ? route_util::routeOf(view) : nullptr)
                    route->close();
            };
            layoutKit().message(where, outcome.value->value_or(QString()), std::move(options));
        }
    }
    if (self)
        emit ended();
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
    const QPointer<DailySignIn> self(this);
    const OutcomePlace place(view_);
    const Settled<std::optional<QString>> outcome =
        co_await settled(HttpConnect::instance().dailyBonusLogin(promotion_));
    if (!self) {
        hold.reset();
        if (QWidget* where = place.context()) {
            if (outcome.error)
                handleFailure(where, outcome.error);
            else if (const QString message = outcome.value->value_or(QString()); !message.isEmpty())
                layoutKit().message(where, message);
        }
        co_return;
    }
    if (outcome.error) {
        hold.reset();
        handleFailure(view_, outcome.error);
        emit signInEnded();
        co_return;
    }
    const QString message = outcome.value->value_or(QString());
    if (message.isEmpty()) {
        emit signInEnded();
        co_return;
    }
    // The server's answer first; once the player has closed it, the state again, so the button
    // greys when the server counts today. No second sign-in meanwhile.
    QPointer<engine::Route> box = layoutKit().message(view_, message);
    if (box)
        co_await box->result();
    if (!self)
        co_return;
    hold.reset();
    co_await fetch();
    if (self)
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
