#include "malaysia_app/components/report/report_activity_detail_list.h"

#include "flows/failure_handler.h"
#include "kit/guarded.h"
#include "kit/page_scaffold.h"
#include "flows/promotions.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/promotion_record_card.h"
#include "util/failure_text.h"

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
    kit::detach(fetchData(), "promotion records load");
}

QSize ReportActivityDetailList::minimumSizeHint() const
{
    const auto& st = myStyles().report.activityRecords;
    // At least two thirds of the window high, and as high as its records.
    const QWidget* window = this->window();
    const int screen = window && window != this ? window->height() : 0;
    return QWidget::minimumSizeHint().expandedTo(QSize(0, int(screen * st.minHeightShare)));
}

QCoro::Task<void> ReportActivityDetailList::fetchData()
{
    const auto answer = co_await kit::guarded(this, kit::promotionRecords());
    if (answer.dropped)
        co_return;
    failed_->setVisible(bool(answer.error));
    if (answer.error)
        failed_->showFailed(failure_text::of(answer.error), [this] {
            failed_->hide();
            kit::detach(fetchData(), "promotion records load");
        });
    if (answer.value) {
        records_ = *answer.value;
        for (const PromotionDetail& record : std::as_const(records_))
            column_->insertWidget(column_->indexOf(failed_), new PromotionRecordCard(record));
    }
    updateGeometry();
    emit loaded();
}
