// The one unit that differs between the builds of the three layouts: the build names the layout
// (PELLORIN_LAYOUT at configure time) and compiles this file into that layout's App library and
// host program. It says which layout the library runs and what the launch frame, painted by the
// host before the library is loaded, looks like in it.
#include "launch_look.h"
#include "util/constants.h"

#ifndef PELLORIN_LAYOUT_INDEX
#error "PELLORIN_LAYOUT_INDEX must come from the build (the index of the layout in AppVersion)"
#endif

static_assert(PELLORIN_LAYOUT_INDEX >= 0 && PELLORIN_LAYOUT_INDEX <= 2, "not a layout of AppVersion");

#include "component/origin_palette.h"
#include "malaysia_app/style/my_palette.h"
#include "template5_app/t5_palette.h"

AppVersion constants::configuredLayout()
{
    return static_cast<AppVersion>(PELLORIN_LAYOUT_INDEX);
}

platform::LaunchLook launch_look::configured()
{
    return of(constants::configuredLayout());
}

// Dark in every layout, as each home page is: a light frame flashed before the lobby.
platform::LaunchLook launch_look::of(AppVersion layout)
{
    switch (layout) {
    case AppVersion::my:
        return {QColor::fromRgba(my_palette::sheet), QColor::fromRgba(my_palette::pill)};
    case AppVersion::t5:
        return {QColor::fromRgba(t5_palette::launchGround), QColor::fromRgba(origin_palette::royal)};
    case AppVersion::origin:
        break;
    }
    return {QColor::fromRgba(origin_palette::charcoal), QColor::fromRgba(origin_palette::royal)};
}
