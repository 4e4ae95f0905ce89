#include "component/game_point_center/game_point_textfield.h"

#include "component/game_point_center/game_point_style.h"

namespace gp = game_point_style;

GamePointTextFeild::GamePointTextFeild(Options options, QWidget* parent)
    : kit::FormField(std::move(options), gp::field(), parent)
{
    setContentsMargins(gp::fieldMargin, gp::fieldMargin, gp::fieldMargin, gp::fieldMargin);
}
