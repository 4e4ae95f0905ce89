#pragma once
// The tile of one day of a daily log-in bonus: a coin for an ordinary day, a gold ingot with its
// own amount on a light band for a day that pays a bonus of its own, the day's number under the
// picture, and a large check mark once the day is signed in. Shared by the default layout's bonus
// dialog and the Malaysia report centre's daily award panel.

#include "model/promotion.h"

#include <QWidget>

class DailyBonusCard : public QWidget {
    Q_OBJECT
public:
    DailyBonusCard(DailyBonus bonus, bool special, bool isSigned, QWidget* parent = nullptr);

    const DailyBonus& bonus() const { return bonus_; }
    bool isSpecial() const { return special_; }
    bool isSigned() const { return signed_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DailyBonus bonus_;
    bool special_;
    bool signed_;
};
