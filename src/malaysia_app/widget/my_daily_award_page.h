#pragma once
// The daily log-in bonus of a promotion, as the report centre's activity tab shows it in the
// square frame: the shared daily bonus panel in the Malaysia layout's measures.
//
// Partners: DailyAwardPage, MyStyleSet::dailyAward.

#include "flows/daily_award_page.h"

class MyDailyAwardPage : public DailyAwardPage {
    Q_OBJECT
public:
    explicit MyDailyAwardPage(Promotion promotion, QWidget* parent = nullptr);
};
