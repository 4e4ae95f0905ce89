/*
 * Shows the player's promotion records as a column of cards in a PromoDialogFrame, with a back
 * button in the bar. The constructor builds the empty column and starts the load itself;
 * showRecords() then puts the cards in front of what the column already holds. The hidden failure
 * part is handed to the load, which works with it.
 */
#include "component/activity/promo_join_list_dialog.h"

#include "component/activity/promo_dialog_frame.h"
#include "component/activity/promo_record_list_item.h"
#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "kit/widgets/gradient_button.h"
#include "flows/promotions.h"
#include "util/route_util.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PromotionJoinListDialog::PromotionJoinListDialog(QWidget* parent) : QWidget(parent)
{
    const auto& ds = originStyles().promoDialog;
    const auto& st = originStyles().promoRecords;
    setAttribute(Qt::WA_TranslucentBackground);
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(ds.padding, ds.padding, ds.padding, 0);
    column_->setSpacing(ds.gap);
    failed_ = kit::PageScaffold::forPart(kit::layoutKit().styles().page);
    failed_->setMinimumHeight(st.failedHeight);
    failed_->hide();
    column_->addWidget(failed_);
    // Space for the bar plus a margin: 40 + 40 + 20 = 100 under a bar of 60, so the last card can
    // be scrolled clear of it.
    column_->addSpacing(st.endSpace + ds.button.height() + st.backBottom);
    column_->addStretch(1);

    auto* bar = new QWidget;
    bar->setAttribute(Qt::WA_TranslucentBackground);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, st.backBottom);
    back_ = new kit::GradientButton(i18n("backTitle"), [this] {
        // The route is looked up at the tap, because the dialog is not on one yet while it is
        // being constructed.
        if (engine::Route* route = route_util::routeOf(this))
            route->close();
    }, ds.button.height(), ds.button.width(), ds.buttonTextSize, QFont::Normal, 0, CustomButtonType::green);
    row->addStretch(1);
    row->addWidget(back_, 0, Qt::AlignBottom);
    row->addStretch(1);

    const int barHeight = ds.button.height() + st.backBottom;
    // The least height comes from the window's share alone, as the fixed minimum is 0.
    frame_ = new PromoDialogFrame(content, bar, barHeight, 0, st.minHeightShare, this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(frame_);
    auto* load = new kit::PromotionRecordsLoad(this, failed_);
    // Both signals are connected before start(), so an outcome reported at once is not missed.
    connect(load, &kit::PromotionRecordsLoad::arrived, this, &PromotionJoinListDialog::showRecords);
    connect(load, &kit::PromotionRecordsLoad::ended, this, &PromotionJoinListDialog::loaded);
    load->start();
}

engine::Route* PromotionJoinListDialog::show(QWidget* context)
{
    auto* dialog = new PromotionJoinListDialog;
    return PromoDialogFrame::show(context, dialog, dialog->frame_);
}

// Counts on running once per dialog: positions start at 0 and cards_ is only appended to.
void PromotionJoinListDialog::showRecords(const QList<PromotionDetail>& records)
{
    records_ = records;
    int at = 0;
    for (const PromotionDetail& record : std::as_const(records_)) {
        auto* card = new PromoRecordListItem(record);
        // Three records go to positions 0, 1 and 2, which keeps their order and pushes the failure
        // part, the end space and the stretch down behind them.
        column_->insertWidget(at++, card);
        cards_.append(card);
    }
}
