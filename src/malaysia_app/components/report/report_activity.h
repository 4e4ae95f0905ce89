#pragma once
// The activity tab of the report centre: the site's promotions as cards, a button to the player's
// own promotion records, and each promotion opened from its picture: the daily log-in bonus panel
// for a daily-bonus promotion (type 5), otherwise the promotion's detail with its join button.
// When that dialog closes, however it closes, the promotions are loaded again.
//
// A failed load keeps the cards shown.
//
// Partners: kit::promotionList, PromotionCard, MyDailyAwardPage, ReportPromotionDetail,
// ReportActivityDetailList, MyDialog (square frames), kit::Purpose, kit::TileLayout.

#include "kit/guarded.h"
#include "model/promotion.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

namespace kit {
class GradientButton;
class PromotionCard;
class TileLayout;
}

class ReportActivity : public QWidget {
    Q_OBJECT
public:
    explicit ReportActivity(QWidget* parent = nullptr);

    const QList<Promotion>& promotions() const { return promotions_; }
    QList<kit::PromotionCard*> cards() const { return cards_; }
    kit::GradientButton* recordsButton() const { return records_; }

    // Opens a promotion as a tap on its card's picture does, and loads the list again once the
    // dialog has closed.
    void openPromotion(const Promotion& promotion);

signals:
    // A load of the promotions has ended (whatever its outcome).
    void loaded();

private:
    QCoro::Task<void> fetchData();
    QCoro::Task<void> showPromotion(Promotion promotion);
    void setPromotions(QList<Promotion> promotions);

    QList<Promotion> promotions_;
    QList<kit::PromotionCard*> cards_;
    kit::GradientButton* records_;
    kit::TileLayout* grid_;
    kit::Purpose load_{this};
};
