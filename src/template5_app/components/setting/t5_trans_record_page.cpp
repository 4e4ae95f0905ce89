/*
 * Hands the clock to the default transaction record, then gives the built page its template-5
 * frame.
 */
#include "template5_app/components/setting/t5_trans_record_page.h"

#include "engine/localization.h"
#include "template5_app/components/setting/t5_sub_page.h"

T5TransRecordPage::T5TransRecordPage(kit::WallClock clock, QWidget* parent) : TransRecordPage(std::move(clock), parent)
{
    t5_sub_page::frame(scaffold(), i18n("trRecordTitle"));
}
