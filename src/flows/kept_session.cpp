#include "flows/kept_session.h"

namespace kit {

KeptSession afterRestore(session_flow::Restore outcome)
{
    using R = session_flow::Restore;
    KeptSession kept;
    kept.redraw = outcome != R::NothingKept && outcome != R::StoreFailed;
    kept.restored = outcome == R::Restored;
    return kept;
}

}  // namespace kit
