/*
 * Gives the kit's form field the game point centre's style and an even margin on all four sides.
 */
#include "component/game_point_center/game_point_textfield.h"

#include "component/origin_style.h"

GamePointTextFeild::GamePointTextFeild(Options options, QWidget* parent)
    : kit::FormField(std::move(options), originStyles().gamePoint.field, parent)
{
    const auto& gp = originStyles().gamePoint;
    setContentsMargins(gp.fieldMargin, gp.fieldMargin, gp.fieldMargin, gp.fieldMargin);
}
