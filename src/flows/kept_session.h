#pragma once
// What a home page makes of the restore of the session kept on the device, the same in every
// layout: it is drawn again unless the restore changed nothing it shows, and it learns whether
// the kept session is the player's now.
//
// Partners: session_flow::restore, the Malaysia home page and HomeFlow (the default and
// template-5 home pages).

#include "services/session_flow.h"

namespace kit {

struct KeptSession {
    // The page shows something else now: not when nothing was kept or the store could not be
    // read, as neither touched the session.
    bool redraw = false;
    // The kept session is the player's.
    bool restored = false;
};

KeptSession afterRestore(session_flow::Restore outcome);

}  // namespace kit
