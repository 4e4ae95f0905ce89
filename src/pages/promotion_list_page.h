#pragma once
// The site's promotions as the default and template-5 layouts list them: a page with a gold
// records button (the player's promotion records) over a grid of promotion cards, as few columns
// as keep every square cell at most 300 wide. A card's picture opens the promotion: the daily
// log-in bonus panel for the daily bonus, otherwise the promotion's detail with its join button;
// the card's own button follows the promotion's link. The list loads once; a failed load leaves
// the grid empty.
//
// Partners: kit::promotionList, PromotionCard, PromoDetailCard, DailyLoginAwardDialog,
// PromotionJoinListDialog, kit::PageScaffold, kit::TileLayout, kit::guarded.

#include "model/promotion.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

namespace kit {
class GradientButton;
class PromotionCard;
class PageScaffold;
class TileLayout;
}

class PromotionListPage : public QWidget {
    Q_OBJECT
public:
    explicit PromotionListPage(QWidget* parent = nullptr);

    const QList<Promotion>& promotions() const { return promotions_; }
    QList<kit::PromotionCard*> cards() const { return cards_; }
    kit::GradientButton* recordsButton() const { return records_; }
    kit::PageScaffold* scaffold() const { return page_; }
    // Columns of the grid at its present width.
    int columns() const;

    // What a tap on a promotion's picture does.
    void openPromotion(const Promotion& promotion);

signals:
    // The load has ended (whatever its outcome).
    void loaded();

private:
    QCoro::Task<void> fetchData();
    void setPromotions(QList<Promotion> promotions);

    QList<Promotion> promotions_;
    QList<kit::PromotionCard*> cards_;
    kit::PageScaffold* page_;
    kit::GradientButton* records_;
    QWidget* grid_;
    kit::TileLayout* tiles_;
};
