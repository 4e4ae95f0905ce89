#pragma once
// The withdrawal PIN field of the money forms of every layout (the withdrawal forms, the
// account-binding forms), as options for the layout's own field: masked, digits only, at most
// four, and failing without words (the outline alone tells) unless it holds the four digits.

#include "kit/form_field.h"

namespace kit::money_fields {

// With `mayStayEmpty` (a profile saved before the PIN is chosen) an empty field passes as well.
FormField::Options pin(bool mayStayEmpty);

}  // namespace kit::money_fields
