#pragma once
// The turnover card: how far the player's turnover has come against what the site asks before a
// withdrawal, in two rows (the general and the unique turnover), each "current/required" over a
// bar that fills to their ratio, green once the target is met and red below it. A missing record
// reads 0 reached of 1 required. The default withdrawal page and the Malaysia withdrawal tab show
// it; it holds no state and asks for nothing.
//
// Partners: kit::TurnoverRows (the figures), origin_style::flow_card (the look).

#include "flows/money/withdraw_form.h"

#include <QColor>
#include <QWidget>
#include <optional>

class FlowCard : public QWidget {
    Q_OBJECT
public:
    // `textColor` is taken for the callers' sake; every text of the card is white.
    FlowCard(std::optional<TurnOver> turnover, std::optional<SumTurnOver> sumTurnover, QColor cardColor,
             QColor textColor = {}, QWidget* parent = nullptr);

    const kit::TurnoverRows& rows() const { return rows_; }
    // Where the bar of row 0 (general) or 1 (unique) lies in the card.
    QRectF barRect(int row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildFlowRow(QPainter& p, const money_text::FlowRow& row, const QString& label, qreal top) const;
    qreal lineHeight() const;
    qreal rowHeight() const;

    kit::TurnoverRows rows_;
    QColor cardColor_;
};
