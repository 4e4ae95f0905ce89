#pragma once
// The jackpot figure of a game platform as every layout shows it: a number that counts up to
// each new figure over 15 s and is asked for again from the site in a slow cycle while the
// counter lives. One model serves the default layout's counters (the banner over a game grid,
// the hot-games tab, the log-in jackpot rows), the template-5 banner and the Malaysia ticker,
// which asks for every platform at once and shows one provider at a time, moving to the next on
// a tap. The views draw text() (or prefix() and digits()) whenever figureChanged() fires.
//
// The cycle: the first request after firstDelayMs, then after each reply restMs + pauseMs until
// the next. A count draws a frame only when the text it shows changes, and none while its view
// is out of sight. A tick that finds a game open sends nothing and waits a whole cycle again, so the
// figures come back once the game is closed. One request at most is in flight; its answer is
// dropped when the counter is gone or has moved to another platform. The timers belong to the
// counter: nothing runs after it is destroyed.

#include "engine/clock.h"
#include "kit/guarded.h"
#include "model/jackpot.h"
#include "util/game_maker.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kit {

class JackpotCounter : public QObject {
    Q_OBJECT
public:
    // Asks the site for figures: those of one platform, or of every platform when the id is
    // none. A failure may be thrown or answered as an empty list: both keep the figure shown.
    // A callable that captures must not use its captures after the task's first suspension
    // (hand back a task of an object that outlives the counter, as siteRequest() does).
    using Request = std::function<QCoro::Task<QList<JackpotValue>>(std::optional<qint64> platformId,
                                                                   std::optional<qint64> jpDetailType)>;

    struct Settings {
        // The platform whose figure is shown; none for the ticker, which asks for every platform
        // and shows the one at its provider position.
        std::optional<qint64> platformId;
        std::optional<qint64> jpDetailType;
        int firstDelayMs = 1000;
        int restMs = 90'000;   // after a reply ...
        int pauseMs = 15'000;  // ... and then this, before the next request
        int countMs = 15'000;
        // The first count runs from 0.98 of this (of 100 when absent) ...
        std::optional<double> startValue;
        // ... or, when set, from 0.98 of the first figure itself.
        bool firstCountFromFigure = false;
        QString prefix;  // written before the digits

        // The default layout's counter. A banner asks at once and writes no prefix; otherwise
        // the first request waits 1 s and the text reads "JACKPOT " and the figure. The fast
        // refresh pauses 5 s instead of 15 s.
        static Settings counter(qint64 platformId, bool bannerMode, bool fastRefresh,
                                std::optional<double> startValue = std::nullopt,
                                std::optional<qint64> jpDetailType = std::nullopt);
        // The banner over a game grid, of the default and template-5 layouts: a fast banner
        // that counts from the figure the grid already has.
        static Settings banner(qint64 platformId, std::optional<double> jackpot);
        // The Malaysia ticker: every platform, at once, a request about every 30 s, each
        // provider's first count from 0.98 of its figure.
        static Settings ticker();
    };

    explicit JackpotCounter(Settings settings, Request request = siteRequest(),
                            engine::Clock& clock = engine::Clock::system(), QObject* parent = nullptr);
    ~JackpotCounter() override;

    // HttpConnect::jackpotVallue.
    static Request siteRequest();
    // The figure of the first entry for the platform; none when the list has none.
    static std::optional<double> figureFor(const QList<JackpotValue>& values, qint64 platformId);

    const Settings& settings() const { return settings_; }

    // False until a figure has arrived (and again for a moment after the ticker moves on).
    bool hasFigure() const { return hasFigure_; }
    // The count's value now: from where the last count began towards the newest figure.
    double figure() const;
    bool isCounting() const;
    QString prefix() const { return settings_.prefix; }
    // The figure rounded to two decimals and grouped ("1,234.57").
    QString digits() const;
    QString text() const { return prefix() + digits(); }

    // The platform the figure belongs to; for the ticker, the one at its position in the latest
    // answer (none before it).
    std::optional<qint64> platformId() const;
    // Another platform for the counter: the next request asks for it, and an answer still on
    // its way for the old one is not shown.
    void setPlatformId(qint64 platformId);

    // The ticker's providers, taken from the first answer that names any, and the position of
    // the one shown.
    const QList<GameMaker>& providers() const { return providers_; }
    int providerIndex() const { return providerIndex_; }
    GameMaker provider() const { return providers_.value(providerIndex_, GameMaker::unknown); }
    // The ticker's tap: the next provider (after the last, the first), its figure asked for at
    // once and counted from 0.98 of it. Nothing while no provider is known.
    void showNextProvider();

    // Whether the figure is on screen (its view tells). Out of sight a count draws no frames:
    // the figure follows the clock, so a view shown again takes up the count where it has got
    // to. The requests go on as the cycle says.
    void setShown(bool shown);
    bool isShown() const { return shown_; }
    // Whether frames of a count are being drawn now.
    bool isDrawingFrames() const;

signals:
    // A new figure began counting, a frame of the count changed the text shown, or the figure
    // went.
    void figureChanged();
    void providerChanged();

private:
    void schedule(int ms);
    void tick();
    QCoro::Task<void> fetch(std::optional<qint64> platformId);
    void takeReply(const QList<JackpotValue>& values, std::optional<qint64> askedFor);
    void startCount(double figure);
    void frame();
    void drawFrames();

    Settings settings_;
    Request request_;
    engine::Clock& clock_;
    std::unique_ptr<engine::ClockTimer> cycleTimer_;
    std::unique_ptr<engine::ClockTimer> frameTimer_;
    // A new cycle's request drops the answer of the one before.
    Purpose fetches_{this};
    bool inFlight_ = false;

    bool shown_ = true;
    QString framed_;  // the text the last frame showed

    bool hasFigure_ = false;
    std::optional<double> lastFigure_;  // where the next count begins; none: the first figure
    double countFrom_ = 0;
    double countTo_ = 0;
    qint64 countStartMs_ = 0;

    std::optional<qint64> shownPlatformId_;  // the ticker's
    QList<GameMaker> providers_;
    int providerIndex_ = 0;
};

}  // namespace kit
