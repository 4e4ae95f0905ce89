/*
 * Gives the shared jackpot banner its template-5 picture and lays the platform's logo and the
 * running figure out in one row. place() takes the row's start from rowLeft() and derives the
 * figure's box from the logo's resting place.
 */
#include "template5_app/components/t5_jp_banner.h"

#include "component/animated_number/animated_number.h"
#include "engine/network_image.h"
#include "template5_app/t5_style.h"
#include "util/layout_util.h"

#include <cmath>

T5JpBanner::T5JpBanner(qint64 platformId, GameCatagory catagory, std::optional<double> jackpot, QWidget* parent,
                       kit::JackpotCounter::Request request, engine::Clock& clock)
    : JpBanner({QString::fromLatin1(t5Styles().jpBanner.asset), t5Styles().jpBanner.maxWidth, t5Styles().jpBanner.aspect,
                t5Styles().jpBanner.frameShare}, platformId,
               std::move(catagory), jackpot, parent, std::move(request), clock)
{
}

int T5JpBanner::rowLeft(int bannerWidth, int screenWidth)
{
    // A larger divisor moves the row left: with 5 and 4.5, a 600 wide banner on a big screen
    // starts it at 120, a 360 wide one on a narrow screen at 80.
    const auto& st = t5Styles().jpBanner;
    return int(std::lround(bannerWidth / (layout_util::isLayWidBig(screenWidth) ? st.rowLeftShare
                                                                               : st.rowLeftShareNarrow)));
}

void T5JpBanner::place()
{
    if (!number() || !logo())
        return;
    const auto& st = t5Styles().jpBanner;
    const int left = rowLeft(width(), layout_util::screenWidth(this));
    const int logoTop = st.rowTop + st.logoTop;
    // Only the logo gets the bounce; the figure is placed from logoTop, so it stays still.
    logo()->setGeometry(left, logoTop + qRound(bounceOffset()), st.logoWidth, st.logoWidth);
    // The figure stands beside the logo, its line level with the logo's middle, in the room up to
    // the picture's inner frame (written smaller when it is long).
    const int counterLeft = left + st.logoWidth + st.counterGap;
    const int middle = logoTop + st.logoWidth / 2;
    const qreal size = animated_number::textSize(true, layout_util::screenWidth(this));
    // With a logo middle of 85, a size of 20, a share of 0.6 and an inset of 5, the top is 85 - 12
    // - 5 = 68, which puts the figure's middle back at 85.
    const int top = middle - qRound(size * st.figureMiddle) - st.figureInset;
    number()->setGeometry(counterLeft, top, qMax(0, figureRight() - counterLeft), qRound(size) + 2 * st.figureInset);
}
