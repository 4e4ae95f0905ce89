#pragma once
// The player's promotion records, one card each in the server's order, shown from the activity
// tab in the square frame. It loads once; a failed load leaves the list empty.
//
// Partners: HttpConnect::promotionDetailList, PromotionRecordCard, kit::guarded.

#include "model/promotion.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class QVBoxLayout;

class ReportActivityDetailList : public QWidget {
    Q_OBJECT
public:
    explicit ReportActivityDetailList(QWidget* parent = nullptr);

    const QList<PromotionDetail>& records() const { return records_; }

    QSize minimumSizeHint() const override;

signals:
    void loaded();

private:
    QCoro::Task<void> fetchData();

    QList<PromotionDetail> records_;
    QVBoxLayout* column_;
};
