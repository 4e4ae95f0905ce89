/*
 * Remembers a screen and its navigator weakly, so context() can skip whichever is gone.
 */
#include "kit/outcome_place.h"

#include "engine/navigator.h"

namespace kit {

OutcomePlace::OutcomePlace(QWidget* screen) : screen_(screen), navigator_(engine::Navigator::of(screen)) {}

QWidget* OutcomePlace::context() const
{
    if (screen_)
        return screen_;
    return navigator_;
}

}  // namespace kit
