#pragma once
// Asks, on the road of a game launch, how much credit is to be moved into the game provider's
// wallet whenever one of its games starts (kit::TransferAmountView in the layout's look). Save
// keeps the amount for the provider (0 is kept as -1, the whole main wallet) and closes the
// question with the amount as its result; any other way of closing gives no result. When the
// question goes away without a valid amount in its field, -1 is kept for the provider, so later
// launches of that provider ask no more.
//
// Opened by the layouts' LayoutKit::askTransferAmount only (GameManager::enterGame asks it):
// inside the Malaysia square frame, or as a plain dialog in the other layouts.

#include "kit/transfer_amount_view.h"
#include "model/game.h"

#include <QColor>
#include <optional>

class TransferAmountQuestion : public kit::TransferAmountView {
    Q_OBJECT
public:
    TransferAmountQuestion(Game game, kit::TransferAmountStyle style, QWidget* parent = nullptr);
    // The layout's look on another ground; without an elevation, the layout's.
    TransferAmountQuestion(Game game, QColor background, std::optional<qreal> elevation = std::nullopt,
                           QWidget* parent = nullptr);
    ~TransferAmountQuestion() override;

private:
    static void keep(GameMaker maker, double amount);

    Game game_;
};
