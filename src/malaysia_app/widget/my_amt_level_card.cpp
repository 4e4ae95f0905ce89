/*
 * Centres a level mark and a BalanceLine side by side over a rounded box drawn in paintEvent. The
 * card holds no balance of its own: its getters pass on what the BalanceLine shows.
 */
#include "malaysia_app/widget/my_amt_level_card.h"

#include "flows/balance_line.h"
#include "kit/level_mark.h"
#include "malaysia_app/style/my_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

MyAmtLevelCard::MyAmtLevelCard(QWidget* parent) : QWidget(parent)
{
    const auto& st = myStyles().amtLevelCard;
    // The fixed height is the box plus the gap under it; the same gap as bottom margin keeps the
    // row centred on the box, not on the whole widget.
    setFixedHeight(st.height + st.bottomGap);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, st.bottomGap);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(new kit::LevelMark(st.levelSize), 0, Qt::AlignVCenter);
    row->addSpacing(st.gap);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addStretch(1);
    line_ = new kit::BalanceLine(
        {.nicknameSize = st.textSize, .currencySize = st.textSize, .amountSize = st.textSize, .reconnectSize = st.textSize},
        this);
    line_->addTo(column);
    column->addStretch(1);
    row->addLayout(column);
    row->addStretch(1);
}

QString MyAmtLevelCard::nickname() const
{
    return line_->nickname();
}

QString MyAmtLevelCard::balanceText() const
{
    return line_->balanceText();
}

QWidget* MyAmtLevelCard::reconnectLink() const
{
    return line_->reconnectLink();
}

void MyAmtLevelCard::paintEvent(QPaintEvent*)
{
    const auto& st = myStyles().amtLevelCard;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // Stops at st.height, not height(), so the strip of st.bottomGap below stays unpainted.
    box.addRoundedRect(QRectF(0, 0, width(), st.height), st.radius, st.radius);
    p.fillPath(box, st.fill);
}
