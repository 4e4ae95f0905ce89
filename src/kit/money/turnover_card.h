#pragma once
// The turnover card: how far the player's turnover has come against what the site asks before a
// withdrawal, in two rows (the general and the unique turnover), each "current/required" over a
// bar that fills to their ratio, in the met colour once the target is reached and the other below
// it. A missing record reads 0 reached of 1 required. The default withdrawal page and the Malaysia
// withdrawal tab show it; it holds no state and asks for nothing.
//
// Partners: kit::TurnoverRows (the figures), the layout's StyleSet (turnoverCard, the look).

#include "kit/style.h"
#include "model/money/p_bind.h"
#include "util/money_text.h"

#include <QColor>
#include <QWidget>
#include <optional>

namespace kit {

// The two rows of the turnover card: the general and the unique turnover, reached over
// required (0 reached and 1 required when a record is missing).
struct TurnoverRows {
    money_text::FlowRow general;
    money_text::FlowRow unique;

    static TurnoverRows of(const std::optional<TurnOver>& required, const std::optional<SumTurnOver>& reached);
};

class TurnoverCard : public QWidget {
    Q_OBJECT
public:
    // In the look of the layout's StyleSet, on a card of `cardColor`.
    TurnoverCard(std::optional<TurnOver> turnover, std::optional<SumTurnOver> sumTurnover, QColor cardColor,
                 QWidget* parent = nullptr);
    TurnoverCard(std::optional<TurnOver> turnover, std::optional<SumTurnOver> sumTurnover, QColor cardColor,
                 TurnoverCardStyle style, QWidget* parent = nullptr);

    const TurnoverRows& rows() const { return rows_; }
    // Where the bar of row 0 (general) or 1 (unique) lies in the card.
    QRectF barRect(int row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRow(QPainter& p, const money_text::FlowRow& row, const QString& label, qreal top) const;
    qreal lineHeight() const;
    qreal rowHeight() const;

    TurnoverCardStyle style_;
    TurnoverRows rows_;
    QColor cardColor_;
};

}  // namespace kit
