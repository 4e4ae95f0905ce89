#include "engine/system_chrome.h"

#include "engine/desktop_chrome.h"

namespace engine {

namespace {

// Never destroyed with the other statics: pages that close while the process ends still ask.
SystemChrome*& installed()
{
    static SystemChrome* chrome = nullptr;
    return chrome;
}

}  // namespace

SystemChrome& systemChrome()
{
    if (SystemChrome* chrome = installed())
        return *chrome;
    static auto* desktop = new DesktopChrome;
    return *desktop;
}

void setSystemChrome(std::unique_ptr<SystemChrome> chrome)
{
    delete installed();
    installed() = chrome.release();
}

}  // namespace engine
