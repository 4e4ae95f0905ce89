#pragma once
// The player's promotion records, one card each in the server's order, shown from the activity
// tab in the square frame. It loads once; a failed load shows the failure with a retry (an empty
// list would read as no records).
//
// Partners: kit::PromotionRecordsLoad, PromotionRecordCard,
// kit::PageScaffold (the failed state).

#include "model/promotion.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;
namespace kit {
class PageScaffold;
}

class ReportActivityDetailList : public QWidget {
    Q_OBJECT
public:
    explicit ReportActivityDetailList(QWidget* parent = nullptr);

    const QList<PromotionDetail>& records() const { return records_; }
    // Stands in for the records while a failed load has left none to show.
    kit::PageScaffold* failedState() const { return failed_; }

    QSize minimumSizeHint() const override;

signals:
    void loaded();

private:
    void showRecords(const QList<PromotionDetail>& records);

    QList<PromotionDetail> records_;
    QVBoxLayout* column_;
    kit::PageScaffold* failed_;
};
