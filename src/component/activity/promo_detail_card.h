#pragma once
// The default layout's detail of one promotion, a dialog of its own on the near-black frame: the
// title with its times, the subtitle, the content in a yellow-edged box and the picture (none
// without one), and over the lower edge a red close button and, unless the promotion is handed
// out without joining, a green join button. The join is the kit's: its answer's OK closes the
// detail too; after a failure the detail stays, to join again.
//
// Partners: kit::PromotionJoin, kit::promotionTimes, kit::offersJoin, PromoDialogFrame,
// kit::GradientButton, engine::NetworkImage.

#include "model/promotion.h"

#include <QStringList>
#include <QWidget>

namespace kit {
class GradientButton;
}
class PromoDialogFrame;
namespace engine {
class Route;
}
namespace kit {
class PromotionJoin;
}

class PromoDetailCard : public QWidget {
    Q_OBJECT
public:
    explicit PromoDetailCard(Promotion promotion, QWidget* parent = nullptr);

    // Shows the detail of `promotion` as a dialog over `context`.
    static engine::Route* show(QWidget* context, const Promotion& promotion);

    const Promotion& promotion() const { return promotion_; }
    QStringList timeTexts() const { return times_; }
    // The picture; none for a promotion without one.
    QWidget* picture() const { return picture_; }
    kit::GradientButton* joinButton() const { return join_; }
    kit::GradientButton* closeButton() const { return close_; }
    PromoDialogFrame* frame() const { return frame_; }

    void joinTapped();

signals:
    // A join has ended (whatever its outcome).
    void joinEnded();

private:
    void closeDetail();

    Promotion promotion_;
    QStringList times_;
    kit::PromotionJoin* joining_;
    QWidget* picture_ = nullptr;
    kit::GradientButton* join_ = nullptr;
    kit::GradientButton* close_ = nullptr;
    PromoDialogFrame* frame_ = nullptr;
};
