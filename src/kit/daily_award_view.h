#pragma once
// The panel of a daily log-in bonus promotion, in a layout's measures: the promotion with its
// times, the days signed in so far, what an ordinary day pays, a tile per day of the bonus, the
// promotion's content, and the close and sign-in buttons (green while today can be signed in,
// grey once it is taken). It shows what it is given and asks for nothing: a tap on sign-in is
// told to whoever drives it. The Malaysia report centre shows it in its square frame, the default
// layout in a purple dialog of its own.
//
// Partners: DailyAwardPage (the flow that loads and signs in), kit::DailyBonusCard,
// kit::GradientButton, kit::FlowLayout.

#include "kit/widgets/daily_bonus_card.h"
#include "model/promotion.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace kit {

class FlowLayout;
class GradientButton;

// The panel's measures and colours in a layout.
struct DailyAwardStyle {
    int maxWidth = 500;
    QMargins padding;
    qreal titleSize = 18;
    qreal subtitleSize = 14;
    qreal textSize = 14;
    QColor text;
    int gap = 10;         // between the head's parts, the lines, the buttons
    int coinSize = 20;
    int coinLeft = 0;     // before the coin of the daily amount
    int coinGap = 5;
    int sectionGap = 20;  // around the tiles
    int tileSpacing = 10;
    QColor contentTitle;
    qreal contentTitleSize = 18;
    int buttonsGap = 20;  // above the buttons
    QSizeF button{100, 40};
    qreal buttonTextSize = 14;
    const char* coinPath = "assets/activity/coin.png";
    DailyBonusCardStyle tile;
};

class DailyAwardView : public QWidget {
    Q_OBJECT
public:
    // `times`: what shows beside the title, start first.
    DailyAwardView(const Promotion& promotion, const QStringList& times, const DailyAwardStyle& style,
                   QWidget* parent = nullptr);

    // Shows the player's state: the days signed in, the ordinary day's amount, the day tiles, and
    // whether today can still be signed in.
    void showState(qint64 loginDays, const QString& dailyAmount, const QList<DailyBonusDay>& days, bool canSignIn);

    QList<DailyBonusCard*> cards() const { return cards_; }
    QString loginDaysText() const;
    QString dailyAmountText() const;
    GradientButton* signInButton() const { return signIn_; }
    GradientButton* closeButton() const { return close_; }

    QSize sizeHint() const override;

signals:
    // The player tapped the sign-in button (whatever its colour).
    void signInRequested();

private:
    int maxWidth_;
    DailyBonusCardStyle tileStyle_;
    QLabel* loginDays_;
    QLabel* dailyAmount_;
    FlowLayout* tiles_;
    QList<DailyBonusCard*> cards_;
    GradientButton* signIn_;
    GradientButton* close_;
};

}  // namespace kit
