/*
 * Builds the options for gold outlined titles from the shared label style; the caller chooses only
 * size, weight and alignment, so a colour change there reaches every caller.
 */
#include "malaysia_app/style/gold_text.h"

#include "kit/paint.h"
#include "malaysia_app/style/my_style.h"

namespace my_style {

kit::OutlinedText::Options goldText(qreal fontSize, Qt::Alignment alignment, QFont::Weight weight)
{
    const auto& lable = myStyles().lable;
    kit::OutlinedText::Options options;
    options.outlineColor = lable.titleOutline;
    options.fillGradient = kit::verticalGradient(lable.titleFill);
    options.style.fontSize = fontSize;
    options.style.weight = weight;
    options.alignment = alignment;
    return options;
}

}  // namespace my_style
