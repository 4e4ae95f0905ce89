/*
 * Moves the promotion into DailyAwardPage along with this layout's style values.
 */
#include "malaysia_app/widget/my_daily_award_page.h"

#include "malaysia_app/style/my_style.h"

MyDailyAwardPage::MyDailyAwardPage(Promotion promotion, QWidget* parent)
    : DailyAwardPage(std::move(promotion), myStyles().dailyAward, parent)
{
}
