#pragma once
// The style option a scroll bar is drawn with, built from the bar as a test sees it: to ask the
// bar's style where it puts the bar's parts (its handle, its arrow buttons).

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace test_support {

inline QStyleOptionSlider sliderOption(const QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.pageStep = bar->pageStep();
    option.rect = bar->rect();
    option.subControls = QStyle::SC_All;
    return option;
}

}  // namespace test_support
