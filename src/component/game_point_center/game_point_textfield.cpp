#include "component/game_point_center/game_point_textfield.h"

#include "component/game_point_center/game_point_style.h"

namespace gp = game_point_style;

GamePointTextFeild::GamePointTextFeild(Options options, QWidget* parent)
    : kit::FormField(std::move(options), gp::field(), parent)
{
    setContentsMargins(gp::fieldMargin, gp::fieldMargin, gp::fieldMargin, gp::fieldMargin);
}

GamePointTextFeild* GamePointTextFeild::amount(std::function<QString()> label, std::function<QString()> hint,
                                               std::function<AmountRule()> rule, text_rules::CharSet chars,
                                               QWidget* parent)
{
    return new GamePointTextFeild(amountOptions(std::move(label), std::move(hint), std::move(rule), chars), parent);
}
