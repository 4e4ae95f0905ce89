#pragma once
// The default layout's detail of one promotion, a dialog of its own on the near-black frame: the
// title with its times, the subtitle, the content in a yellow-edged box and the picture (none
// without one), and over the lower edge a red close button and, unless the promotion is handed
// out without joining, a green join button. The join is the kit's: its answer's OK closes the
// detail too; after a failure the detail stays, to join again.
//
// Partners: kit::PromotionDetailView (the promotion, its join and the buttons), PromoDialogFrame,
// engine::NetworkImage.

#include "flows/promotions.h"

class PromoDialogFrame;
namespace engine {
class Route;
}

class PromoDetailCard : public kit::PromotionDetailView {
    Q_OBJECT
public:
    explicit PromoDetailCard(Promotion promotion, QWidget* parent = nullptr);

    // Shows the detail of `promotion` as a dialog over `context`.
    static engine::Route* show(QWidget* context, const Promotion& promotion);

    // The picture; none for a promotion without one.
    QWidget* picture() const { return picture_; }
    PromoDialogFrame* frame() const { return frame_; }

private:
    QWidget* picture_ = nullptr;
    PromoDialogFrame* frame_ = nullptr;
};
