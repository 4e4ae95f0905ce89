/*
 * Shows the promotions as a grid of cards and loads them again after one has been opened. The
 * constructor builds the widgets and begins the first load; fetchData awaits the list and
 * setPromotions turns it into cards. A tap on a card goes through openPromotion to showPromotion,
 * which waits for the dialog to close before it fetches again.
 */
#include "malaysia_app/components/report/report_activity.h"

#include "engine/localization.h"
#include "flows/failure_handler.h"
#include "kit/flow_layout.h"
#include "flows/promotions.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/promotion_card.h"
#include "malaysia_app/components/report/report_activity_detail_list.h"
#include "malaysia_app/components/report/report_promotion_detail.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_daily_award_page.h"
#include "malaysia_app/widget/my_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ReportActivity::ReportActivity(QWidget* parent) : QWidget(parent)
{
    const auto& st = myStyles().report.activity;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(st.padding);
    column->setSpacing(st.gridTop);
    auto* head = new QHBoxLayout;
    head->addStretch(1);
    records_ = new kit::GradientButton(i18n("actDetailTitle"), [this] {
        MyDialog::square(new ReportActivityDetailList, this);
    }, st.recordsHeight, st.recordsWidth, st.recordsTextSize, QFont::Normal, 0, CustomButtonType::gold);
    head->addWidget(records_);
    column->addLayout(head);
    auto* grid = new QWidget;
    grid_ = new kit::TileLayout(st.tileMaxWidth, st.tileAspect, st.tileSpacing, grid);
    column->addWidget(grid);
    column->addStretch(1);
    // The constructor does not wait for the answer, so the tab can appear before it has cards.
    kit::detach(fetchData(), "activity tab load");
}

void ReportActivity::setPromotions(QList<Promotion> promotions)
{
    const auto& st = myStyles().report.activity;
    promotions_ = std::move(promotions);
    // The cards are built from the member, since the argument has been moved from by now.
    kit::showPromotionCards(grid_, cards_, promotions_, st.buttonBox,
                            [this](const Promotion& promotion) { openPromotion(promotion); });
    updateGeometry();
}

QCoro::Task<void> ReportActivity::fetchData()
{
    const auto answer = co_await load_.await(kit::promotionList());
    // A dropped answer ends the coroutine before it touches the cards or emits loaded.
    if (answer.dropped)
        co_return;
    // A failed or unreadable answer keeps the cards shown.
    if (answer.value && *answer.value)
        setPromotions(**answer.value);
    emit loaded();
}

void ReportActivity::openPromotion(const Promotion& promotion)
{
    kit::detach(showPromotion(promotion), "activity tab promotion");
}

// Taken by value: the coroutine keeps its own copy across the wait, during which a load may
// replace the list the caller's reference came from.
QCoro::Task<void> ReportActivity::showPromotion(Promotion promotion)
{
    QWidget* view = kit::isDailyBonus(promotion) ? static_cast<QWidget*>(new MyDailyAwardPage(promotion))
                                                     : new ReportPromotionDetail(promotion);
    // The tab can be destroyed while the dialog is open; the pointer then reads null and the
    // reload is skipped.
    QPointer<ReportActivity> self = this;
    co_await MyDialog::asyncSquare(view, this);
    if (self)
        co_await self->fetchData();
}
