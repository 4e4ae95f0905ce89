#pragma once
// What a tap on a banner slide opens, for the sliders of every layout: by the slide's link method,
// its address inside or outside the client (only when the address policy allows it), an in-app
// path through the one path table (with the log-in state at the moment of the tap), the slide's
// game, or its provider's game lobby, each launched by the slider's own launcher. A slide
// without the address or the game its method needs opens nothing.

#include "model/slideshow.h"
#include "util/url_policy.h"

class QWidget;

namespace kit {

class GameLauncher;

enum class SlideLink {
    followed,  // an address, a path or a launch went out (a path the layout lacks opens nothing)
    refused,   // the address policy refused the address: the slider tells the player, or not
    nothing,   // the slide has nothing for its method
};

SlideLink followSlide(QWidget* context, const Slideshow& slide, GameLauncher& launcher, url_policy::Schemes schemes);

}  // namespace kit
