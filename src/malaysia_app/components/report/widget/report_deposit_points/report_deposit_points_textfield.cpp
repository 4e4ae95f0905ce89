#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"

#include "malaysia_app/components/report/report_form_style.h"

ReportDepositPointsTextFeild::ReportDepositPointsTextFeild(Options options, QWidget* parent)
    : kit::FormField(std::move(options), report_form_style::field(), parent)
{
    setContentsMargins(report_form_style::sideInset, 0, report_form_style::sideInset, 0);
}
