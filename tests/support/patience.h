#pragma once

namespace test_support {

// How long a helper waits for what the client does (a load, a form's outcome, a connection) or
// what a peer of the test answers before it calls it not done. Only a failing test waits it out;
// a passing one goes on as soon as the state has come, and a machine busy with other work can keep
// a process from its events for seconds.
constexpr int kPatientMs = 30000;

}  // namespace test_support
