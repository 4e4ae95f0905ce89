#pragma once
// The default layout's panel of a daily log-in bonus promotion: the shared daily bonus panel in
// the default layout's measures, on a purple box at most 500 wide that scrolls when the window is
// too low for it, shown as a dialog of its own.
//
// Partners: DailyAwardPage, PromoDialogFrame.

#include "model/promotion.h"

#include <QWidget>

class DailyAwardPage;
class PromoDialogFrame;
namespace engine {
class Route;
}

class DailyLoginAwardDialog : public QWidget {
    Q_OBJECT
public:
    explicit DailyLoginAwardDialog(Promotion promotion, QWidget* parent = nullptr);

    static engine::Route* show(QWidget* context, const Promotion& promotion);

    DailyAwardPage* view() const { return view_; }

private:
    DailyAwardPage* view_;
    PromoDialogFrame* frame_;
};
