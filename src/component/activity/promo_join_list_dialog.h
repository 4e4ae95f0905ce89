#pragma once
// The player's promotion records as the default layout shows them: a dialog of its own on the
// near-black frame, one record card each in the site's order, and a green back button over the
// lower edge that closes it. It loads once when it opens; a failed load shows the failure with a
// retry (an empty dialog would read as no records).
//
// Partners: kit::PromotionRecordsLoad, PromoRecordListItem, PromoDialogFrame,
// kit::PageScaffold (the failed state), CustomButton.

#include "model/promotion.h"

#include <QList>
#include <QWidget>

namespace kit {
class GradientButton;
}
class PromoDialogFrame;
class PromoRecordListItem;
class QVBoxLayout;
namespace engine {
class Route;
}
namespace kit {
class PageScaffold;
}

class PromotionJoinListDialog : public QWidget {
    Q_OBJECT
public:
    explicit PromotionJoinListDialog(QWidget* parent = nullptr);

    static engine::Route* show(QWidget* context);

    const QList<PromotionDetail>& records() const { return records_; }
    QList<PromoRecordListItem*> cards() const { return cards_; }
    kit::GradientButton* backButton() const { return back_; }
    // Stands in for the records while a failed load has left none to show.
    kit::PageScaffold* failedState() const { return failed_; }

signals:
    // The load has ended (whatever its outcome).
    void loaded();

private:
    void showRecords(const QList<PromotionDetail>& records);

    QList<PromotionDetail> records_;
    QList<PromoRecordListItem*> cards_;
    QVBoxLayout* column_;
    kit::PageScaffold* failed_;
    kit::GradientButton* back_;
    PromoDialogFrame* frame_;
};
