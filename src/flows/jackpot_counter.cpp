/*
 * Polls for jackpot figures and turns each one into a count that runs from the previous figure to
 * the new one. A one-shot cycle drives it: tick() sends a request, fetch() hands the answer to
 * takeReply(), startCount() records the two ends and the start time, and the next tick is
 * scheduled only after that. The figure shown is worked out from the clock whenever it is read, so
 * the frame timer merely announces changes of text and can stop while the counter is hidden.
 */
#include "flows/jackpot_counter.h"

#include "networking/http_connect.h"
#include "services/game_manager.h"
#include "util/formatter.h"
#include "util/type_util.h"

#include <algorithm>

namespace kit {

namespace {

constexpr double kStartShare = 0.98;  // a count never starts from nothing: from 98 % of the figure
constexpr double kAbsentStart = 100;
constexpr int kFrameMs = 16;
constexpr int kFastPauseMs = 5'000;
constexpr int kSlowPauseMs = 15'000;

}  // namespace

JackpotCounter::Settings JackpotCounter::Settings::counter(qint64 platformId, bool bannerMode, bool fastRefresh,
                                                           std::optional<double> startValue,
                                                           std::optional<qint64> jpDetailType)
{
    Settings s;
    s.platformId = platformId;
    s.jpDetailType = jpDetailType;
    s.firstDelayMs = bannerMode ? 0 : 1'000;
    s.pauseMs = fastRefresh ? kFastPauseMs : kSlowPauseMs;
    s.startValue = startValue;
    s.prefix = bannerMode ? QString() : QStringLiteral("JACKPOT ");
    return s;
}

JackpotCounter::Settings JackpotCounter::Settings::banner(qint64 platformId, std::optional<double> jackpot)
{
    return counter(platformId, true, true, jackpot);
}

JackpotCounter::Settings JackpotCounter::Settings::ticker()
{
    // No platform is set, so answers are read by provider index. A full cycle after an answer is
    // 15 s of rest plus 15 s of pause.
    Settings s;
    s.firstDelayMs = 0;
    s.restMs = 15'000;
    s.pauseMs = kSlowPauseMs;
    s.firstCountFromFigure = true;
    return s;
}

JackpotCounter::JackpotCounter(Settings settings, Request request, engine::Clock& clock, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), request_(std::move(request)), clock_(clock)
{
    if (!request_)
        request_ = siteRequest();
    // Seeds the first count: a start value of 1000 gives 980, none gives 98. Left empty for the
    // ticker, whose first count starts from 98 % of the figure it receives.
    if (!settings_.firstCountFromFigure)
        lastFigure_ = settings_.startValue.value_or(kAbsentStart) * kStartShare;
    cycleTimer_ = clock_.makeTimer([this] { tick(); });
    frameTimer_ = clock_.makeTimer([this] { frame(); });
    schedule(settings_.firstDelayMs);
}

JackpotCounter::~JackpotCounter() = default;

JackpotCounter::Request JackpotCounter::siteRequest()
{
    return [](std::optional<qint64> platformId, std::optional<qint64> jpDetailType) {
        return HttpConnect::instance().jackpotVallue(platformId, jpDetailType);
    };
}

std::optional<double> JackpotCounter::figureFor(const QList<JackpotValue>& values, qint64 platformId)
{
    for (const JackpotValue& value : values) {
        if (value.gamePlatformId == platformId)
            return value.jackpot;
    }
    return std::nullopt;
}

double JackpotCounter::figure() const
{
    if (!hasFigure_)
        return 0;
    if (!isCounting())
        return countTo_;
    // The cast avoids integer division, which would give 0 until the end. The clamp matters
    // because the clock is read again after isCounting() and may have passed the end. Halfway from
    // 4900 to 5000 this gives 4950.
    const double share = double(clock_.nowMs() - countStartMs_) / settings_.countMs;
    return countFrom_ + (countTo_ - countFrom_) * std::clamp(share, 0.0, 1.0);
}

bool JackpotCounter::isCounting() const
{
    return hasFigure_ && clock_.nowMs() - countStartMs_ < settings_.countMs;
}

QString JackpotCounter::digits() const
{
    return formatter::formatDoubleToStr(figure());
}

std::optional<qint64> JackpotCounter::platformId() const
{
    return settings_.platformId ? settings_.platformId : shownPlatformId_;
}

void JackpotCounter::setPlatformId(qint64 platformId)
{
    // Sends nothing itself: the next tick asks for the new platform, and the old figure stays
    // until an answer for it comes.
    settings_.platformId = platformId;
}

void JackpotCounter::showNextProvider()
{
    if (providers_.isEmpty())
        return;
    providerIndex_ = (providerIndex_ + 1) % int(providers_.size());
    shownPlatformId_.reset();
    // Forgotten so that the next provider's count starts from 98 % of its own figure, not from
    // this provider's.
    lastFigure_.reset();
    hasFigure_ = false;
    frameTimer_->stop();
    emit providerChanged();
    emit figureChanged();
    // An answer on its way covers every provider: it will show the new one and keep the cycle.
    if (!inFlight_)
        schedule(0);
}

void JackpotCounter::schedule(int ms)
{
    cycleTimer_->start(std::max(ms, 0));
}

void JackpotCounter::tick()
{
    if (GameManager::instance().inGame) {
        // The game's own traffic goes first; the figures come back a cycle later.
        schedule(settings_.restMs + settings_.pauseMs);
        return;
    }
    inFlight_ = true;
    QCoro::connect(fetch(settings_.platformId), this, [] {});
}

QCoro::Task<void> JackpotCounter::fetch(std::optional<qint64> platformId)
{
    // The id asked for is kept as a parameter, since setPlatformId() may change the setting during
    // the wait; takeReply() compares the two.
    const auto reply = co_await fetches_.await(request_(platformId, settings_.jpDetailType));
    if (reply.dropped)
        co_return;
    inFlight_ = false;
    // A failed request becomes an empty list, which changes nothing on display, and the cycle goes
    // on.
    takeReply(reply.value.value_or(QList<JackpotValue>()), platformId);
    schedule(settings_.restMs + settings_.pauseMs);
}

void JackpotCounter::takeReply(const QList<JackpotValue>& values, std::optional<qint64> askedFor)
{
    if (settings_.platformId) {
        if (askedFor != settings_.platformId)
            return;  // asked for a platform the counter has since left
        if (const std::optional<double> found = figureFor(values, *settings_.platformId))
            startCount(*found);
        return;
    }
    if (providers_.isEmpty() && !values.isEmpty()) {
        for (const JackpotValue& value : values)
            providers_.append(type_util::strToGM(value.gm));
        emit providerChanged();
    }
    if (providerIndex_ >= values.size())
        return;  // a shorter answer than the one the providers came from: keep what is shown
    // An entry without a platform id stands for platform 1.
    shownPlatformId_ = values.at(providerIndex_).gamePlatformId.value_or(1);
    if (const std::optional<double> found = figureFor(values, *shownPlatformId_))
        startCount(*found);
}

void JackpotCounter::startCount(double figure)
{
    // Nothing counts down to an empty jackpot: it shows at once.
    countFrom_ = figure == 0 ? 0 : lastFigure_.value_or(figure * kStartShare);
    countTo_ = figure;
    countStartMs_ = clock_.nowMs();
    // Must follow the choice of countFrom_, which reads the previous figure. After 5000, an answer
    // of 5100 counts from 5000.
    lastFigure_ = figure;
    hasFigure_ = true;
    // Needs hasFigure_ set first, or figure() would give 0. Remembering the text keeps the first
    // frame from announcing it twice.
    framed_ = digits();
    drawFrames();
    emit figureChanged();
}

void JackpotCounter::drawFrames()
{
    if (shown_ && isCounting())
        frameTimer_->startRepeating(kFrameMs);
    else
        frameTimer_->stop();
}

void JackpotCounter::frame()
{
    // Stops the timer but carries on, so that the exact final figure is still announced.
    if (!isCounting())
        frameTimer_->stop();
    // A frame that would draw the same text again draws nothing.
    const QString shown = digits();
    if (shown == framed_)
        return;
    framed_ = shown;
    emit figureChanged();
}

void JackpotCounter::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    // Resumes frames only if the count is still running; a count that ended while hidden is caught
    // up by the single signal below.
    drawFrames();
    if (shown_ && hasFigure_ && digits() != framed_) {
        framed_ = digits();
        emit figureChanged();
    }
}

bool JackpotCounter::isDrawingFrames() const
{
    return frameTimer_->isActive();
}

}  // namespace kit
