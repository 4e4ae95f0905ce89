#pragma once
// A loopback port that nothing listens on, for a peer a test starts (the demo site) or for a
// request that must find the door shut. The port was free when asked; a test that starts a
// process on it races nobody but the machine's other programs.

#include <QtGlobal>

namespace test_support {

// `preferred` when it is free (0 asks for none), else any free port; 0 when there is none.
quint16 freePort(quint16 preferred = 0);

}  // namespace test_support
