#pragma once
// The parts a promotion's detail is made of, in the default layout's detail dialog and the
// Malaysia report centre's alike: the head (the title beside the promotion's times) and the row
// of buttons under the detail. Their sizes and colours are the layout's.

#include "kit/style.h"
#include "model/promotion.h"

#include <QSize>
#include <QStringList>
#include <functional>

class QHBoxLayout;

namespace kit {

class GradientButton;

// The title, taking the free width and wrapped there, and `times` one under the other at the
// right, each in its style.
QHBoxLayout* promotionHead(const Promotion& promotion, const QStringList& times, const TextStyle& title,
                           const TextStyle& time);

// The buttons under the detail, centred in `row`: close (red), then join (green) when the
// promotion offers joining.
struct PromotionButtons {
    GradientButton* close;
    GradientButton* join = nullptr;
};
PromotionButtons addPromotionButtons(QHBoxLayout* row, QSize button, qreal textSize, bool offersJoin,
                                     std::function<void()> onClose, std::function<void()> onJoin);

}  // namespace kit
