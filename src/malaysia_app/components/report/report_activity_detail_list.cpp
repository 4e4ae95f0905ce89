/*
 * Builds a column of promotion cards, filled by a load started in the constructor. Records go
 * through showRecords, and the end of the load refreshes the geometry and emits loaded().
 */
#include "malaysia_app/components/report/report_activity_detail_list.h"

#include "kit/page_scaffold.h"
#include "flows/promotions.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/promotion_record_card.h"

#include <QVBoxLayout>

ReportActivityDetailList::ReportActivityDetailList(QWidget* parent) : QWidget(parent)
{
    const auto& st = myStyles().report.activityRecords;
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(st.spacing);
    failed_ = kit::PageScaffold::forPart(my_style::styleSet().page);
    failed_->hide();
    column_->addWidget(failed_, 1);
    column_->addStretch(1);
    auto* load = new kit::PromotionRecordsLoad(this, failed_);
    connect(load, &kit::PromotionRecordsLoad::arrived, this, &ReportActivityDetailList::showRecords);
    connect(load, &kit::PromotionRecordsLoad::ended, this, [this] {
        updateGeometry();
        emit loaded();
    });
    load->start();
}

QSize ReportActivityDetailList::minimumSizeHint() const
{
    const auto& st = myStyles().report.activityRecords;
    // At least two thirds of the window high, and as high as its records.
    const QWidget* window = this->window();
    // Without a separate window around it this is 0, so only the layout's own minimum counts; a
    // window 900 high at a two-thirds share asks for at least 600.
    const int screen = window && window != this ? window->height() : 0;
    return QWidget::minimumSizeHint().expandedTo(QSize(0, int(screen * st.minHeightShare)));
}

// Each card goes in just above failed_, whose index moves down by one each time, so the cards keep
// the list's order.
void ReportActivityDetailList::showRecords(const QList<PromotionDetail>& records)
{
    records_ = records;
    for (const PromotionDetail& record : std::as_const(records_))
        column_->insertWidget(column_->indexOf(failed_), new PromotionRecordCard(record));
}
