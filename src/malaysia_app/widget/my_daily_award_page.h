#pragma once
// The daily log-in bonus of a promotion, as the report centre's activity tab shows it in the
// square frame: the shared daily bonus panel in the Malaysia layout's measures.
//
// Partners: DailyAwardView, my_style::daily_award.

#include "component/activity/daily_award_view.h"

class MyDailyAwardPage : public DailyAwardView {
    Q_OBJECT
public:
    explicit MyDailyAwardPage(Promotion promotion, QWidget* parent = nullptr);
};
