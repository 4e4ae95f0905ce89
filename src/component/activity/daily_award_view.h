#pragma once
// The panel of a daily log-in bonus promotion, in a layout's measures: the promotion with its
// times, the days signed in so far, what an ordinary day pays, a tile per day of the bonus, the
// promotion's content, and the close and sign-in buttons (green while today can be signed in,
// grey once it is taken; a tap then does nothing). Loading and signing in are the kit's daily
// sign-in flow. The Malaysia report centre shows it in its square frame, the default layout in a
// purple dialog of its own.
//
// Partners: kit::DailySignIn, DailyBonusCard, kit::GradientButton, kit::FlowLayout.

#include "model/promotion.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QWidget>
#include <optional>

namespace kit {
class GradientButton;
}
class DailyBonusCard;
class QLabel;
namespace kit {
class DailySignIn;
class FlowLayout;
}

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
};

class DailyAwardView : public QWidget {
    Q_OBJECT
public:
    DailyAwardView(Promotion promotion, const DailyAwardStyle& style, QWidget* parent = nullptr);

    kit::DailySignIn* flow() const { return flow_; }
    const std::optional<DailyLoginInfo>& info() const;
    QList<DailyBonusCard*> cards() const { return cards_; }
    QString loginDaysText() const;
    QString dailyAmountText() const;
    kit::GradientButton* signInButton() const { return signIn_; }
    kit::GradientButton* closeButton() const { return close_; }

    // What a tap on the sign-in button does.
    void signInTapped();

    QSize sizeHint() const override;

signals:
    // A load of the sign-in state has ended (whatever its outcome).
    void loaded();
    // A sign-in has ended (whatever its outcome).
    void signInEnded();

private:
    void rebuild();

    int maxWidth_;
    kit::DailySignIn* flow_;
    QLabel* loginDays_;
    QLabel* dailyAmount_;
    kit::FlowLayout* tiles_;
    QList<DailyBonusCard*> cards_;
    kit::GradientButton* signIn_;
    kit::GradientButton* close_;
};
