/*
 * Puts a DailyAwardPage inside a PromoDialogFrame and fills the frame with a diagonal gradient.
 * The dialog itself is a translucent shell without margins; size and contents come from the two
 * widgets within.
 */
#include "dialog/daily_login_award_dialog.h"

#include "component/activity/promo_dialog_frame.h"
#include "component/origin_style.h"
#include "flows/daily_award_page.h"

#include <QLinearGradient>
#include <QVBoxLayout>

namespace {

QBrush purple()
{
    const auto& st = originStyles().dailyAward;
    // In object mode the points are fractions of the painted shape, so the colours run from its
    // upper left to its lower right corner at any size.
    QLinearGradient g(0, 0, 1, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, st.top);
    g.setColorAt(1, st.bottom);
    return g;
}

}  // namespace

DailyLoginAwardDialog::DailyLoginAwardDialog(Promotion promotion, QWidget* parent)
    : QWidget(parent), view_(new DailyAwardPage(std::move(promotion), originStyles().dailyAward.panel))
{
    setAttribute(Qt::WA_TranslucentBackground);
    frame_ = new PromoDialogFrame(view_, nullptr, 0, 0, 0, this);
    frame_->setFill(purple());
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(frame_);
}

engine::Route* DailyLoginAwardDialog::show(QWidget* context, const Promotion& promotion)
{
    auto* dialog = new DailyLoginAwardDialog(promotion);
    return PromoDialogFrame::show(context, dialog, dialog->frame_);
}
