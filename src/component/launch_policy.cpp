/*
 * Gives each game control its big-screen setting: the hot tab never takes that launch, and the
 * other four share bySize(), so they change together.
 */
#include "component/launch_policy.h"

namespace launch_policy {

namespace {

kit::LaunchPolicy bySize()
{
    return {.bigScreen = kit::LaunchPolicy::BigScreen::bySize};
}

}  // namespace

kit::LaunchPolicy grid() { return bySize(); }
kit::LaunchPolicy recentGames() { return bySize(); }
kit::LaunchPolicy slider() { return bySize(); }
kit::LaunchPolicy platformPage() { return bySize(); }

kit::LaunchPolicy hotTab()
{
    return {.bigScreen = kit::LaunchPolicy::BigScreen::never};
}

}  // namespace launch_policy
