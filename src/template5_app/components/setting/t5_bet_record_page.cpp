/*
 * Hands the clock to the default bet record, then exchanges its frame for the template-5 one.
 */
#include "template5_app/components/setting/t5_bet_record_page.h"

#include "engine/localization.h"
#include "template5_app/components/setting/t5_sub_page.h"

T5BetRecordPage::T5BetRecordPage(kit::WallClock clock, QWidget* parent) : BetRecordPage(std::move(clock), parent)
{
    t5_sub_page::frame(scaffold(), i18n("betRecordTitle"));
}
