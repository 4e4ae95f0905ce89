#pragma once
// What the application asks of the system around its window: the screen orientations it may be
// shown in and the colour of the system navigation bar. They belong to the UI engine, beside the
// device services rather than among them: they reach no data and no other application, only the
// frame the application is drawn in. Both are fire-and-forget: the system applies them when it
// can and answers nothing.
//
// The desktop answers them itself (desktop_chrome.h); a phone host hands in its own before App
// starts (pellorin_set_system_chrome); tests install a recording double. The interface is complete
// in this header, so that a host that does not link App can implement it.

#include <QColor>
#include <QList>
#include <memory>

namespace engine {

// Named as the phone systems name them.
enum class DeviceOrientation { portraitUp, portraitDown, landscapeLeft, landscapeRight };
using Orientations = QList<DeviceOrientation>;

// What start-up allows, in the order it asks for them; the Malaysia home page gives them back
// when it goes, and the game screen asks for them while a game runs.
inline Orientations startupOrientations()
{
    return {DeviceOrientation::landscapeRight, DeviceOrientation::landscapeLeft, DeviceOrientation::portraitUp};
}
// Every orientation, upside-down portrait included.
inline Orientations allOrientations()
{
    return {DeviceOrientation::landscapeRight, DeviceOrientation::landscapeLeft, DeviceOrientation::portraitUp,
            DeviceOrientation::portraitDown};
}

class SystemChrome {
public:
    virtual ~SystemChrome() = default;
    // The orientations the application may be shown in, by preference; an empty list leaves the
    // choice to the system. Replaces what was asked before.
    virtual void setPreferredOrientations(const Orientations& orientations) = 0;
    virtual void setNavigationBarColor(const QColor& color) = 0;
};

// The one in force: the one installed, else the desktop's.
SystemChrome& systemChrome();
// Installs `chrome` (a phone host's at start, a test's double); nullptr goes back to the
// desktop's. The one it replaces is destroyed.
void setSystemChrome(std::unique_ptr<SystemChrome> chrome);

}  // namespace engine
