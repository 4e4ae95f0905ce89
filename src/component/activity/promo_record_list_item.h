#pragma once
// The default layout's card of one promotion record of the player (a yellow-edged card: its type,
// number and time of success under yellow title chips, a rule, then the bonus with the site
// currency and the status in its colour inside a dotted frame). The chips and the frame are the
// kit's (kit/promo_record_parts.h), as in the Malaysia report centre's record card.
//
// Partners: PromotionJoinListDialog, kit::siteCurrency, LangTitle.

#include "model/promotion.h"

#include <QColor>
#include <QWidget>
#include <optional>

class QLabel;

class PromoRecordListItem : public QWidget {
    Q_OBJECT
public:
    explicit PromoRecordListItem(PromotionDetail detail, QWidget* parent = nullptr);

    const PromotionDetail& detail() const { return detail_; }
    QString typeText() const;
    QString idText() const;
    QString successTimeText() const;
    QString bonusText() const;
    QString currencyText() const;
    QLabel* statusLabel() const { return status_; }

    // 1 green, 2 red, anything else (or none) white.
    static QColor getStatusColor(std::optional<qint64> status);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PromotionDetail detail_;
    QLabel* type_;
    QLabel* id_;
    QLabel* successTime_;
    QLabel* bonus_;
    QLabel* currency_;
    QLabel* status_;
};
