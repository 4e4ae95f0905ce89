#pragma once
// The default layout's panel of a daily log-in bonus promotion: the shared daily bonus panel in
// the default layout's measures, on a purple box at most 500 wide that scrolls when the window is
// too low for it, shown as a dialog of its own.
//
// Partners: DailyAwardView, PromoDialogFrame.

#include "model/promotion.h"

#include <QWidget>

class DailyAwardView;
class PromoDialogFrame;
namespace engine {
class Route;
}

class DailyLoginAwardDialog : public QWidget {
    Q_OBJECT
public:
    explicit DailyLoginAwardDialog(Promotion promotion, QWidget* parent = nullptr);

    static engine::Route* show(QWidget* context, const Promotion& promotion);

    DailyAwardView* view() const { return view_; }

private:
    DailyAwardView* view_;
    PromoDialogFrame* frame_;
};
