#pragma once
// The tile of one day of a daily log-in bonus: a coin for an ordinary day, a gold ingot with its
// own amount on a light band for a day that pays a bonus of its own, the day's number under the
// picture, and a large check mark once the day is signed in. Both layouts draw it alike: the
// style's defaults are that look.
//
// Partners: kit::DailyAwardView (the panel that lays the tiles out), kit::drawCheckMark.

#include "kit/kit_palette.h"
#include "model/promotion.h"

#include <QColor>
#include <QSize>
#include <QWidget>

namespace kit {

// One day as its tile shows it.
struct DailyBonusDay {
    DailyBonus bonus;
    bool special = false;   // the day has a bonus entry of its own
    bool isSigned = false;  // the player has signed in this far
};

struct DailyBonusCardStyle {
    QSize size{80, 80};
    qreal radius = 3;
    QColor glow = kit_palette::color(kit_palette::dayGlow);  // soft, from the middle outwards
    int dayTextHeight = 26;
    qreal daySize = 22;
    QColor day = kit_palette::color(kit_palette::white);
    QColor band = kit_palette::color(kit_palette::dayBand);  // under a special day's amount
    int bandHeight = 22;
    qreal amountSize = 14;
    QColor amount = kit_palette::color(kit_palette::dayAmount);
    qreal checkSize = 60;
    QColor check = kit_palette::color(kit_palette::dayCheck);
    const char* coinPath = "assets/activity/coin.png";
    const char* ingotPath = "assets/activity/goldIngot.png";
};

class DailyBonusCard : public QWidget {
    Q_OBJECT
public:
    DailyBonusCard(DailyBonus bonus, bool special, bool isSigned, DailyBonusCardStyle style = {},
                   QWidget* parent = nullptr);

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
    DailyBonusCardStyle style_;
};

}  // namespace kit
