#pragma once
// The slideshow at the top of a template-5 category page: the default image slider (the hall's
// slides by "sort", the built-in banner when none is left, the same tap rules and launch) as
// wide as the screen and the screen's width × 420 / 1280 high, turning every 3 s in 300 ms,
// with arrows at its ends and a row of dots in the theme's second colour. Its automatic turns
// end for good once the player drags, taps or steps it.

#include "component/image_slider.h"

class T5ImageSlider : public ImageSlider {
    Q_OBJECT
public:
    explicit T5ImageSlider(qint64 hallId, QWidget* parent = nullptr);
    // Tests: the clock of the automatic turns.
    T5ImageSlider(qint64 hallId, engine::Clock& clock, QWidget* parent = nullptr);

    // The slider's settings with the colours of the template-5 theme in force.
    static ImageSlider::Options options();
};
