#pragma once
// The promotion flows every layout's promotion screens run (the Malaysia report centre's activity
// tab, the default layout's promotion list and its dialogs): the promotions on offer and the
// player's records of them, which dialog a promotion opens, what its detail shows of it, joining
// it, and the daily log-in bonus with its sign-in.
//
// A claim goes out once: one join of a promotion and one sign-in of a day at a time in the whole
// process (a tap while one runs sends nothing, also in a view opened again after the view that
// sent it was closed). Its answer is told whatever becomes of the view, over the navigator the
// view was on once the view has gone (kit::submit). The server's
// answer is shown in the layout's message box; a failure, a refusal among them, is shown there
// with its text and is never taken for done; an expired session ends the session. The views
// only draw: they hand their taps here and follow the signals.
//
// Partners: HttpConnect (promotionList, promotionDetailList, promotionApply, loginInfo,
// dailyBonusLogin), kit::InFlight, kit::submit, kit::guarded, kit::handleFailure, the
// layout kit's message box.

#include "kit/in_flight.h"
#include "kit/widgets/daily_bonus_card.h"
#include "model/promotion.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

class QHBoxLayout;

namespace kit {

class GradientButton;

// The daily log-in bonus promotion opens the sign-in panel; every other one its detail.
inline constexpr qint64 dailyBonusType = 5;
bool isDailyBonus(const Promotion& promotion);

// The times shown beside a promotion's title, start first: each only when it is after the epoch;
// none for a promotion without times (type 4).
QStringList promotionTimes(const Promotion& promotion);
// Whether the detail offers joining: not for a promotion handed out without it.
bool offersJoin(const Promotion& promotion);

// The promotions on offer in the site's order; none when the answer cannot be read.
QCoro::Task<std::optional<QList<Promotion>>> promotionList();
// The player's records of the promotions joined, in the site's order.
QCoro::Task<QList<PromotionDetail>> promotionRecords();

class PageScaffold;

// Loading the player's records of the promotions for a view that lists them (the default
// layout's records dialog, the Malaysia report centre's list): the records of a load that came
// back go to the view (arrived), which shows them as its layout does; a failed load is told on
// the view's failed part, its text with a retry that hides it and loads again. The load dies
// with the view: nothing comes after the view has gone.
class PromotionRecordsLoad : public QObject {
    Q_OBJECT
public:
    // `failed` is the view's, shown only while a failure is told.
    PromotionRecordsLoad(QWidget* view, PageScaffold* failed);

    void start();

signals:
    void arrived(const QList<PromotionDetail>& records);
    // A load has come back (whatever its outcome).
    void ended();

private:
    QCoro::Task<void> run();

    PageScaffold* failed_;
};

// Joining one promotion from its detail view. The answer's OK closes the view's route (the detail
// is done with); after a failure the view stays, to join again.
class PromotionJoin : public QObject {
    Q_OBJECT
public:
    PromotionJoin(Promotion promotion, QWidget* view);

    bool busy() const { return guard_.busy(); }
    // What a tap on the join button does.
    void join();

signals:
    // A join has ended (whatever its outcome).
    void ended();

private:
    QCoro::Task<void> run();

    Promotion promotion_;
    QPointer<QWidget> view_;
    InFlight guard_;
};

// What the detail of one promotion holds in every layout (the default layout's detail dialog, the
// Malaysia report centre's detail): the promotion, the times its head shows, its join
// (PromotionJoin) and the close and join buttons under it. A layout's detail lays out and draws
// the rest, and puts the buttons in the row it chooses.
class PromotionDetailView : public QWidget {
    Q_OBJECT
public:
    const Promotion& promotion() const { return promotion_; }
    // The times shown beside the title, top down.
    QStringList timeTexts() const { return times_; }
    GradientButton* joinButton() const { return join_; }
    GradientButton* closeButton() const { return close_; }

    // What a tap on the join button does.
    void joinTapped();

signals:
    // A join has ended (whatever its outcome).
    void joinEnded();

protected:
    PromotionDetailView(Promotion promotion, QWidget* parent);

    // The close button, then the join button when the promotion offers joining, centred in `row`.
    void addButtons(QHBoxLayout* row, QSize button, qreal textSize);

private:
    void closeDetail();

    Promotion promotion_;
    QStringList times_;
    PromotionJoin* joining_;
    GradientButton* join_ = nullptr;
    GradientButton* close_ = nullptr;
};

// The daily log-in bonus of a promotion: the player's sign-in state, loaded when asked and again
// after a sign-in the server answered with a message (once the player has closed it), the days
// of the bonus as their tiles show them, and the sign-in, allowed unless today is the last day
// signed in. A failed load keeps what was there.
class DailySignIn : public QObject {
    Q_OBJECT
public:
    // A bonus of more days than a leap year is taken for a fault and shows no days.
    static constexpr int maxDays = 366;

    // One day as its tile shows it.
    using Day = DailyBonusDay;
    // The days of the bonus: as many as "all_days" reads as a whole number of 0 to maxDays (none
    // for anything else), each with its own entry when the bonus has one, else the daily amount.
    static QList<Day> daysOf(const std::optional<DailyLoginInfo>& info);
    // Not when the last sign-in was today (the local date); always before the state has come.
    static bool canSignIn(const std::optional<DailyLoginInfo>& info);

    // `view` shows the messages and owns the requests (parent of this object).
    DailySignIn(Promotion promotion, QWidget* view);

    const Promotion& promotion() const { return promotion_; }
    const std::optional<DailyLoginInfo>& info() const { return info_; }
    QList<Day> days() const { return daysOf(info_); }
    bool canSignIn() const { return canSignIn(info_); }
    // The days signed in so far and the ordinary day's amount (0 and empty before the state).
    qint64 loginDays() const;
    QString dailyAmount() const;

    void load();
    // What a tap on the sign-in button does: nothing while today is taken or one runs.
    void signIn();

signals:
    // The state changed: draw again.
    void changed();
    // A load has ended (whatever its outcome).
    void loaded();
    // A sign-in has ended (whatever its outcome).
    void signInEnded();

private:
    QCoro::Task<void> fetch();
    QCoro::Task<void> runSignIn();

    Promotion promotion_;
    QPointer<QWidget> view_;
    std::optional<DailyLoginInfo> info_;
};

}  // namespace kit
