#pragma once
// Reads the desktop's font configuration on a short-lived thread of its own, on another processor
// (beside.h), while the GUI thread paints the launch frame and loads the services and App. The
// first text the client lays out otherwise waited for it (some 5 ms of configuration files and
// font caches read by fontconfig), in series with everything else.
//
// Safe: the thread calls fontconfig's own initialisation and nothing else. Fontconfig is
// thread-safe, and when Qt's font database sets up later on the GUI thread it finds the
// configuration already loaded. No Qt is used on the thread; the GUI thread still does all the
// font and text work. Both initialisations may even overlap: fontconfig keeps one of the two.

#include <thread>

namespace host {

class FontWarmUp {
public:
    FontWarmUp();
    // Waits for the thread, should it still run.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace host
