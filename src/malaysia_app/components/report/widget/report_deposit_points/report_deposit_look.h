#pragma once
// The look of the report centre's deposit forms (ReportDepositPointsBank,
// ReportDepositPointsPlatform): the forms' section titles and fields, the receiving accounts as
// bank cards in the report centre's frame, the channels as its picture tiles. The bank transfer's
// amount takes any text (the limits judge it) and leaves room under the form; the channel form
// leaves out its row's title for a type without channels.

#include "flows/money/deposit_type_view.h"

namespace report_deposit {

kit::DepositTypeView::Look depositLook(kit::DepositTypeView::Kind kind);

}  // namespace report_deposit
