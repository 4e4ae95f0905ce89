#pragma once
// The detail of one promotion, shown over the activity tab in the square frame: its title and
// times, subtitle, content and picture, a close button and, unless the promotion is distributed
// without joining, a join button.
//
// The join is the kit's (kit::PromotionJoin): the answer's OK closes the detail too; after a
// failure the detail stays open to join again.
//
// Partners: kit::PromotionDetailView (the promotion, its join and the buttons),
// engine::NetworkImage.

#include "flows/promotions.h"

class ReportPromotionDetail : public kit::PromotionDetailView {
    Q_OBJECT
public:
    explicit ReportPromotionDetail(Promotion promotion, QWidget* parent = nullptr);
};
