/*
 * Passes the clock on to the default inquiry page and, once that is built, puts the template-5
 * frame on it.
 */
#include "template5_app/components/setting/game_point_center/t5_point_record_page.h"

#include "engine/localization.h"
#include "template5_app/components/setting/t5_sub_page.h"

T5PointRecordPage::T5PointRecordPage(kit::WallClock clock, QWidget* parent) : PointRecordPage(std::move(clock), parent)
{
    t5_sub_page::frame(scaffold(), i18n("depositAndWithdrawalInquiryTitle"));
}
