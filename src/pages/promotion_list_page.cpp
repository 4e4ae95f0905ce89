/*
 * Loads the promotions once and shows them as a grid of cards under a button that opens the join
 * records. The constructor builds the page with an empty grid and then starts fetchData, which
 * hands its list to setPromotions and emits loaded. A card calls back into openPromotion, which
 * chooses between two dialogs.
 */
#include "pages/promotion_list_page.h"

#include "component/activity/promo_detail_card.h"
#include "component/activity/promo_join_list_dialog.h"
#include "component/origin_style.h"
#include "dialog/daily_login_award_dialog.h"
#include "engine/localization.h"
#include "flows/failure_handler.h"
#include "kit/flow_layout.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "flows/promotions.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/promotion_card.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PromotionListPage::PromotionListPage(QWidget* parent) : QWidget(parent)
{
    const auto& st = originStyles().promoList;
    const kit::PageStyle look = kit::variant(kit::layoutKit().styles().page, [](kit::PageStyle& s) {
        s.background = ThemeManager::instance().indexContentBgColor();
        s.bodyPadding = QMargins();
    });
    page_ = kit::PageScaffold::filling(this, look);
    page_->setTitle(i18n("activityPromotion"));

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, st.topGap, 0, 0);
    column->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, st.recordsRight, 0);
    head->addStretch(1);
    records_ = new kit::GradientButton(i18n("recordTitle"), [this] {
        PromotionJoinListDialog::show(this);
    }, st.recordsButton.height(), st.recordsButton.width(), st.recordsTextSize, QFont::Bold, 0,
                                CustomButtonType::gold);
    head->addWidget(records_, 0, Qt::AlignVCenter);
    // The row is a widget of its own because a layout cannot be given a fixed height.
    auto* headRow = new QWidget;
    headRow->setFixedHeight(st.recordsRow);
    headRow->setLayout(head);
    column->addWidget(headRow);

    grid_ = new QWidget;
    tiles_ = new kit::TileLayout(st.cellMaxWidth, st.cellAspect, st.cellSpacing, grid_);
    tiles_->setContentsMargins(st.gridPadding, st.gridPadding, st.gridPadding, st.gridPadding);
    column->addWidget(grid_);
    // Takes up the height left over, so a short list stays at the top.
    column->addStretch(1);
    page_->setBody(body);

    // The coroutine starts running at once, so it comes after the grid and layout that
    // setPromotions fills.
    kit::detach(fetchData(), "promotion list load");
}

int PromotionListPage::columns() const
{
    const auto& st = originStyles().promoList;
    // The padding lies on both sides of the cells and is taken off twice: with a padding of 10, a
    // grid 400 wide leaves 380 for the columns.
    return tiles_->columnsFor(grid_->width() - 2 * st.gridPadding);
}

QCoro::Task<void> PromotionListPage::fetchData()
{
    const auto answer = co_await kit::guarded(this, kit::promotionList());
    // A dropped answer touches nothing of the page, and loaded is not emitted for it.
    if (answer.dropped)
        co_return;
    // An unreadable answer is an empty list; a failed one leaves the grid as it is.
    if (answer.value)
        setPromotions(answer.value->value_or(QList<Promotion>()));
    emit loaded();
}

void PromotionListPage::setPromotions(QList<Promotion> promotions)
{
    const auto& st = originStyles().promoList;
    promotions_ = std::move(promotions);
    // The cards are made from the stored list, since the argument has been moved from.
    kit::showPromotionCards(tiles_, cards_, promotions_, st.buttonBox,
                            [this](const Promotion& promotion) { openPromotion(promotion); });
    // The number of cards changes the height the grid needs, so the column around it is told to
    // ask again.
    grid_->updateGeometry();
}

void PromotionListPage::openPromotion(const Promotion& promotion)
{
    // The page does not wait for the dialog, and the list stays as it is when it closes.
    if (kit::isDailyBonus(promotion))
        DailyLoginAwardDialog::show(this, promotion);
    else
        PromoDetailCard::show(this, promotion);
}
