#pragma once
// The detail of one promotion, shown over the activity tab in the square frame: its title and
// times, subtitle, content and picture, a close button and, unless the promotion is distributed
// without joining, a join button.
//
// The join is the kit's (kit::PromotionJoin): the answer's OK closes the detail too; after a
// failure the detail stays open to join again.
//
// Partners: kit::PromotionJoin, kit::promotionTimes, kit::GradientButton, engine::NetworkImage.

#include "model/promotion.h"

#include <QWidget>

namespace kit {
class GradientButton;
class PromotionJoin;
}

class ReportPromotionDetail : public QWidget {
    Q_OBJECT
public:
    explicit ReportPromotionDetail(Promotion promotion, QWidget* parent = nullptr);

    const Promotion& promotion() const { return promotion_; }
    // The times shown beside the title, top down.
    QStringList timeTexts() const { return times_; }
    kit::GradientButton* joinButton() const { return join_; }
    kit::GradientButton* closeButton() const { return close_; }

    // What a tap on the join button does.
    void joinTapped();

signals:
    // A join has ended (whatever its outcome).
    void joinEnded();

private:
    void closeDetail();

    Promotion promotion_;
    QStringList times_;
    kit::PromotionJoin* joining_;
    kit::GradientButton* join_ = nullptr;
    kit::GradientButton* close_;
};
