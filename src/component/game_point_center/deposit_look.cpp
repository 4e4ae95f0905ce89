/*
 * Gathers the measures and factory functions for the titles, fields, cards and tiles of the
 * deposit views. The table is built on the first call and the same object is returned from then
 * on; plain measures are copied at that moment, while the factories read the style when they run.
 */
#include "component/game_point_center/deposit_look.h"

#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "component/origin_style.h"
#include "kit/choice_tile.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"

namespace deposit_look {

const kit::DepositTypeView::Look& origin()
{
    // Some of the lambdas refer to this object for as long as the static table lives, so
    // originStyles() has to return something equally long-lived.
    const auto& gp = originStyles().gamePoint;
    static const kit::DepositTypeView::Look look{
        .title = [](const QString& text, QWidget* parent) -> QWidget* { return new GamePointText(text, parent); },
        // Fields 15 in from the column's sides, as the titles are.
        .field = [&gp](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            auto* field = new GamePointTextFeild(std::move(options), parent);
            const int side = gp.sideInset - gp.fieldMargin;
            field->setContentsMargins(side, gp.fieldMargin, side, gp.fieldMargin);
            return field;
        },
        .gap = gp.sectionGap,
        .bottom = gp.sectionGap,
        .amountChars = text_rules::CharSet::Digits,
        .cardsHeight = gp.cardsHeight,
        .card = [&gp](const MyPChannel& account) -> kit::ChoiceFrame* {
            kit::BankCard::Details details = kit::BankCard::fromChannel(account);
            details.colors = gp.orderCard;
            return new kit::ChoiceFrame(gp.cardFrame, new kit::BankCard(details, kit::siteCurrency));
        },
        .tileGap = gp.tileGap,
        .tileInset = gp.sideInset,
        .tile = [&gp](const QString& title, std::optional<QUrl> picture, int screenWidth,
                   std::function<void()> onTap) -> kit::ChoiceTile* {
            const int edge = gp.tileEdge(screenWidth);
            // The content width is the edge less both insets, but not below the minimum: with an
            // inset of 10 and a minimum of 50, an edge of 100 gives 80 and one of 60 gives 50, not
            // 40.
            return new kit::ChoiceTile(gp.channelTile, title, std::move(picture), QSize(edge, edge),
                                       qMax(gp.channelMinContent, edge - 2 * gp.channelInsetX), std::move(onTap));
        },
    };
    return look;
}

}  // namespace deposit_look
