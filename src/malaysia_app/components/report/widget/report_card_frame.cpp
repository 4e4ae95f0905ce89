/*
 * Builds the ring's look from the report form style on first use and hands that same object to
 * each ReportCardFrame, so later style changes are not picked up.
 */
#include "malaysia_app/components/report/widget/report_card_frame.h"

#include "malaysia_app/style/my_style.h"

namespace {

const kit::ChoiceFrame::Look& look()
{
    const auto& fs = myStyles().reportForm;
    static const kit::ChoiceFrame::Look look{
        .width = fs.cardFrameWidth,
        .radius = fs.cardFrameRadius,
        .ring = kit::relativeGradient({1, 0}, {0, 1}, fs.chosenCardFrame),
    };
    return look;
}

}  // namespace

ReportCardFrame::ReportCardFrame(QWidget* card, QWidget* parent) : kit::ChoiceFrame(look(), card, parent) {}
