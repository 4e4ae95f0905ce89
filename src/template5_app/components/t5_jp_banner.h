#pragma once
// The jackpot banner over the template-5 hall grid: the default banner (a figure other than 0
// shows it, a fast counter starting from the grid's figure, the logo bouncing in the animated
// menu style) on the template-5 picture, at most 600 wide, with the platform's logo and the
// figure in a row that starts a fifth of the width in (4.5th on a screen under 700) and 30 down;
// a figure too long for the room up to the picture's inner frame is written smaller.

#include "component/animated_number/jp_banner.h"

class T5JpBanner : public JpBanner {
    Q_OBJECT
public:
    T5JpBanner(qint64 platformId, GameCatagory catagory, std::optional<double> jackpot, QWidget* parent = nullptr,
               kit::JackpotCounter::Request request = kit::JackpotCounter::siteRequest(),
               engine::Clock& clock = engine::Clock::system());

    // Where the row starts from the banner's left edge.
    static int rowLeft(int bannerWidth, int screenWidth);

protected:
    void place() override;
};
