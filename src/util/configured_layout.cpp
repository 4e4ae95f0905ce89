// The one unit that differs between the App libraries of the three layouts: the build names the
// layout (PELLORIN_LAYOUT at configure time) and compiles this file once per layout it builds.
#include "util/constants.h"

#ifndef PELLORIN_LAYOUT_INDEX
#error "PELLORIN_LAYOUT_INDEX must come from the build (the index of the layout in AppVersion)"
#endif

static_assert(PELLORIN_LAYOUT_INDEX >= 0 && PELLORIN_LAYOUT_INDEX <= 2, "not a layout of AppVersion");

AppVersion constants::configuredLayout()
{
    return static_cast<AppVersion>(PELLORIN_LAYOUT_INDEX);
}
