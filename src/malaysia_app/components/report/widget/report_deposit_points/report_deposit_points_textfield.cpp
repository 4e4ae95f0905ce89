/*
 * Passes the options on to the shared form field with the report form's field style, and insets it
 * by sideInset.
 */
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"

#include "malaysia_app/style/my_style.h"

ReportDepositPointsTextFeild::ReportDepositPointsTextFeild(Options options, QWidget* parent)
    : kit::FormField(std::move(options), myStyles().reportForm.field, parent)
{
    setContentsMargins(myStyles().reportForm.sideInset, 0, myStyles().reportForm.sideInset, 0);
}
