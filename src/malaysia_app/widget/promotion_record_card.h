#pragma once
// The report centre's card of one promotion record of the player: its type, number and time of
// success under yellow title chips, then the bonus with the site currency, and the status in its
// colour inside a dotted frame of the same colour.
//
// Partners: kit::promoTitleChip, kit::DottedFrame, record_text (the status colour), kit::siteCurrency.

#include "model/promotion.h"

#include <QWidget>

class QLabel;

class PromotionRecordCard : public QWidget {
    Q_OBJECT
public:
    explicit PromotionRecordCard(PromotionDetail detail, QWidget* parent = nullptr);

    const PromotionDetail& detail() const { return detail_; }
    QLabel* statusLabel() const { return status_; }
    QString successTimeText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PromotionDetail detail_;
    QLabel* status_;
    QLabel* successTime_;
    QLabel* bonus_;
    QLabel* currency_;
};
