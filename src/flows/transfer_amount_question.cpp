#include "flows/transfer_amount_question.h"

#include "kit/layout_kit.h"
#include "services/settings.h"

TransferAmountQuestion::TransferAmountQuestion(Game game, kit::TransferAmountStyle style, QWidget* parent)
    : kit::TransferAmountView(std::move(style), parent), game_(std::move(game))
{
    connect(this, &kit::TransferAmountView::saved, this, [this](double amount) { keep(game_.maker, amount); });
}

TransferAmountQuestion::TransferAmountQuestion(Game game, QColor background, std::optional<qreal> elevation,
                                               QWidget* parent)
    : TransferAmountQuestion(std::move(game),
                             kit::variant(kit::layoutKit().styles().transferAmount,
                                          [&](kit::TransferAmountStyle& s) {
                                              s.background = background;
                                              if (elevation)
                                                  s.elevation = *elevation;
                                          }),
                             parent)
{
}

TransferAmountQuestion::~TransferAmountQuestion()
{
    // Closed without a valid amount in the field: from now on this provider moves the whole
    // main wallet and is not asked again in this run.
    if (!parsedAmount())
        keep(game_.maker, -1);
}

void TransferAmountQuestion::keep(GameMaker maker, double amount)
{
    try {
        Settings::instance().setTransVal(maker, amount);
    } catch (const std::exception&) {
        // The saved amounts could not be read back, so nothing was written over them; the
        // launch under way still uses the amount given.
    }
}
