/*
 * Paints a rounded, optionally edged box with a soft glow, and builds on it a panel that centres a
 * level mark beside the nickname and balance. The balance panel keeps no figures of its own: its
 * getters ask the balance line.
 */
#include "component/game_point_center/point_panel.h"

#include "flows/balance_line.h"
#include "kit/level_mark.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal levelSize = 30;
constexpr int levelGap = 10;
constexpr int infoHeight = 60;
constexpr qreal nicknameSize = 18;
constexpr qreal amountSize = 20;
constexpr qreal reconnectSize = 14;

}  // namespace

PointPanel::PointPanel(const Look& look, std::function<void()> onTap, QWidget* parent)
    : kit::Tappable<QWidget>(onTap, parent), look_(look)
{
    setContentsMargins(look_.box.padding);
    auto* glow = new QGraphicsDropShadowEffect(this);
    glow->setColor(look_.glow);
    glow->setOffset(0, 1);
    glow->setBlurRadius(2);
    setGraphicsEffect(glow);
    // The base received a copy of the action, so it can still be tested here; a box without one
    // drops its own cursor and shows its parent's.
    if (!onTap)
        unsetCursor();
}

void PointPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const kit::CardStyle& box = look_.box;
    const bool edged = box.borderWidth > 0 && box.border.alpha() > 0;
    // A pen is centred on its path, so the rectangle shrinks by half the border to keep the edge
    // inside the widget: a border of 2 moves each side in by 1.
    const qreal half = edged ? box.borderWidth / 2 : 0;
    p.setPen(edged ? QPen(box.border, box.borderWidth) : QPen(Qt::NoPen));
    p.setBrush(box.fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), box.radius, box.radius);
}

BalancePanel::BalancePanel(const Look& look, QWidget* parent) : PointPanel(look, {}, parent)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(levelGap);
    row->addStretch(1);
    row->addWidget(new kit::LevelMark(levelSize, this), 0, Qt::AlignVCenter);

    auto* info = new QWidget(this);
    info->setFixedHeight(infoHeight);
    auto* lines = new QVBoxLayout(info);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    line_ = new kit::BalanceLine({.nicknameSize = nicknameSize,
                                  .currencySize = amountSize,
                                  .amountSize = amountSize,
                                  .reconnectSize = reconnectSize,
                                  .nicknameColor = look.nickname},
                                 info);
    line_->addTo(lines);
    lines->addStretch(1);
    row->addWidget(info, 0, Qt::AlignVCenter);
    row->addStretch(1);
    // Equal stretches hold the row in the middle of the height that below_ does not use.
    column->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    below_ = new QVBoxLayout;
    below_->setSpacing(0);
    column->addLayout(below_);
}

QString BalancePanel::nickname() const { return line_->nickname(); }

QString BalancePanel::balanceText() const { return line_->balanceText(); }

QWidget* BalancePanel::reconnectLink() const
{
    // isHidden() reads the link's own flag; isVisible() would also be false whenever the panel
    // itself is not on screen.
    QWidget* link = line_->reconnectLink();
    return link->isHidden() ? nullptr : link;
}
