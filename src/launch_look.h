#pragma once
// What the launch frame of the build's layout looks like (platform/launch_frame.h): the layout's
// page background, so that its first page, or its start-up failure page, follows the frame
// without a jump, and its accent for the waiting indicator. The host paints it before App is
// loaded, so it is part of the build's configuration unit (configured_layout.cpp), compiled into
// each layout's host and App; the values are the layout's palette colours of those names.

#include "platform/launch_frame.h"
#include "util/constants.h"

namespace launch_look {

// The build's layout's.
platform::LaunchLook configured();
// Each layout's, whichever the build runs.
platform::LaunchLook of(AppVersion layout);

}  // namespace launch_look
