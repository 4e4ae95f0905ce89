#pragma once
// The look of the default deposit forms (DepositBank, DepositPlatform): the point centre's
// section titles and fields, the receiving accounts as bank cards framed in gold, the channels as
// the point centre's picture tiles.

#include "flows/money/deposit_type_view.h"

namespace deposit_look {

const kit::DepositTypeView::Look& origin();

}  // namespace deposit_look
