/*
 * Turns palette colours and measures into the style values of the point centre's fields, buttons,
 * tiles, card frames and panels. The tile looks share one base, which a variant copies and then
 * adjusts. Tile and frame looks are built on first use and returned by reference to one lasting
 * object, while the other functions build a fresh value per call.
 */
#include "component/game_point_center/game_point_style.h"

#include "util/theme/theme_manager.h"

namespace game_point_style {

namespace op = origin_palette;

namespace {

QLinearGradient vertical(const QList<QColor>& colors)
{
    QLinearGradient g(0, 0, 0, 1);
    // In object mode the coordinates run from 0 to 1 over the painted shape, so the gradient fits
    // any height.
    g.setCoordinateMode(QGradient::ObjectMode);
    // An empty list sets no stop and Qt falls back to its default black to white, so callers must
    // pass at least one colour.
    for (int i = 0; i < colors.size(); ++i)
        g.setColorAt(colors.size() == 1 ? 0.0 : qreal(i) / (colors.size() - 1), colors.at(i));
    return g;
}

kit::ChoiceTile::Look tileLook(qreal titleSize, QColor text)
{
    return {
        .fill = c(op::winnersGrey),
        .text = text,
        .titleSize = titleSize,
        .radius = 10,
        .frameWidth = 6,
        .frame = origin_style::goldGradient(),
        .pictureGap = 6,
        .badgeSize = 30,
        .badgeTick = 18,
        .badge = c(op::pointTick),
        .tick = c(op::white),
    };
}

}  // namespace

kit::FieldStyle field()
{
    // The changes are laid over the style set's own field, so what is not named here follows that
    // one.
    return kit::variant(origin_style::styleSet().field, [](kit::FieldStyle& f) {
        f.height = 40;
        f.radius = 3;
        f.borderWidth = 2;
        f.fill = c(op::white);
        f.readOnlyShade = c(op::pointReadOnly);
        // With the border transparent at rest and in focus, the error state is what gives it a
        // colour.
        f.border = Qt::transparent;
        f.focusBorder = Qt::transparent;
        f.errorBorder = c(op::red);
        f.labelPlacement = kit::FieldStyle::Label::Above;
        f.label = {.fontSize = 14, .color = c(op::white)};
        f.labelGap = 6;
        f.requiredMark = c(op::red);
        f.text = {.fontSize = 14, .color = c(op::black)};
        f.hint = c(op::outline);
        f.hintLines = 1;
        f.errorLines = 0;  // the border alone tells
    });
}

kit::ButtonStyle button(int height, int width, qreal fontSize, QFont::Weight weight, qreal letterSpacing, qreal radius,
                        const QList<QColor>& colors)
{
    return {
        .size = QSize(width, height),
        .radius = radius,
        .fill = colors.isEmpty() ? QBrush(origin_style::goldGradient()) : QBrush(vertical(colors)),
        .disabledFill = c(op::outline),
        .text = {.fontSize = fontSize, .weight = weight, .letterSpacing = letterSpacing, .color = c(op::black)},
    };
}

const kit::ChoiceTile::Look& typeTile()
{
    static const kit::ChoiceTile::Look look = tileLook(12, c(op::black));
    return look;
}

const kit::ChoiceTile::Look& channelTile()
{
    static const kit::ChoiceTile::Look look = [] {
        kit::ChoiceTile::Look l = tileLook(channelTitleSize, c(op::black));
        l.content = QMargins(channelInsetX, channelInsetY, channelInsetX, channelInsetY);
        return l;
    }();
    return look;
}

const kit::ChoiceTile::Look& typePill()
{
    static const kit::ChoiceTile::Look look = [] {
        kit::ChoiceTile::Look l = tileLook(channelTitleSize, c(op::black));
        l.fill = c(op::outline);
        l.titleWeight = QFont::Normal;
        l.radius = 30;
        l.content = QMargins(channelInsetX, channelInsetY, channelInsetX, channelInsetY);
        l.chosenFills = true;
        l.badgeSize = 0;
        return l;
    }();
    return look;
}

const kit::ChoiceFrame::Look& cardFrame()
{
    static const kit::ChoiceFrame::Look look{.width = 3, .radius = 13, .ring = origin_style::goldGradient()};
    return look;
}

QLinearGradient panelFill()
{
    // The stops fall at 0, 0.5 and 1: deep at both edges, light in the middle.
    return vertical({c(op::pointPanelDeep), c(op::pointPanelLight), c(op::pointPanelDeep)});
}

QList<QColor> orderCard() { return {c(op::orderCardEdge), c(op::orderCardMiddle), c(op::orderCardEdge)}; }

QList<QColor> copyButtons() { return {c(op::copyLight), c(op::copyDeep), c(op::copyLight)}; }

QLinearGradient hub::fill()
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, c(op::hubTop));
    // The top colour holds down to 0.6 and blends over the rest, so at 0.8 the two are mixed half
    // and half.
    g.setColorAt(0.6, c(op::hubTop));
    g.setColorAt(1.0, c(op::hubBottom));
    return g;
}

PointPanel::Look hub::panel()
{
    // Built anew per call, so the nickname colour is the one the theme manager gives at that
    // moment; a static look would keep the first one.
    return {.box = {.fill = QBrush(fill()), .border = c(op::hubEdge), .borderWidth = 1, .radius = radius},
            .glow = c(op::hubShadow),
            .nickname = ThemeManager::instance().amtNickNameColor()};
}

}  // namespace game_point_style
