/*
 * Runs FcInit on a helper thread, joined on destruction because destroying a joinable std::thread
 * terminates.
 */
#include "font_warm_up.h"

#include "beside.h"

#include <fontconfig/fontconfig.h>

namespace host {

FontWarmUp::FontWarmUp() : thread_(startBeside([] { FcInit(); })) {}

FontWarmUp::~FontWarmUp()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace host
