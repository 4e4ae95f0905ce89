#pragma once
// The daily log-in bonus of a promotion, as the report centre's activity tab shows it in the
// square frame: the promotion, the days signed in so far, what an ordinary day pays, a tile per
// day of the bonus, and a sign-in button that claims today's bonus once a day.
//
// It loads the sign-in state when it opens and again after a sign-in the server answered with a
// message (once that message is closed). A failed load is kept quiet. A sign-in runs one at a
// time; its failure is shown in the layout's message box, and an expired session ends the session.
//
// Partners: HttpConnect (loginInfo, dailyBonusLogin), DailyBonusCard, kit::InFlight,
// kit::guarded, kit::handleFailure, the layout kit's message box, CustomButton.

#include "kit/in_flight.h"
#include "model/promotion.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <optional>

class CustomButton;
class DailyBonusCard;
class QLabel;
namespace kit {
class FlowLayout;
}

class MyDailyAwardPage : public QWidget {
    Q_OBJECT
public:
    explicit MyDailyAwardPage(Promotion promotion, QWidget* parent = nullptr);

    // One day of the bonus as its tile shows it.
    struct Day {
        DailyBonus bonus;
        bool special = false;
        bool isSigned = false;
    };
    // The days of the bonus: as many as "all_days" reads as a whole number of 0 to 366 (none for
    // anything else), each with its own bonus entry when it has one.
    static QList<Day> daysOf(const std::optional<DailyLoginInfo>& info);
    // Whether today can still be signed in: not when the last sign-in was today (local date).
    static bool canSignIn(const std::optional<DailyLoginInfo>& info);

    const std::optional<DailyLoginInfo>& info() const { return info_; }
    QList<DailyBonusCard*> cards() const { return cards_; }
    QString loginDaysText() const;
    QString dailyAmountText() const;
    CustomButton* signInButton() const { return signIn_; }
    CustomButton* closeButton() const { return close_; }

    // What a tap on the sign-in button does.
    void signInTapped();

    QSize sizeHint() const override;

signals:
    // A load of the sign-in state has ended (whatever its outcome).
    void loaded();
    // A sign-in has ended (whatever its outcome).
    void signInEnded();

private:
    QCoro::Task<void> fetchData();
    QCoro::Task<void> signInRun();
    void rebuild();

    Promotion promotion_;
    std::optional<DailyLoginInfo> info_;
    kit::InFlight signInGuard_;
    QLabel* loginDays_;
    QLabel* dailyAmount_;
    kit::FlowLayout* cardsLayout_;
    QList<DailyBonusCard*> cards_;
    CustomButton* signIn_;
    CustomButton* close_;
};
