#include "component/game_point_center/deposit_look.h"

#include "component/game_point_center/game_point_style.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "kit/choice_tile.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"

namespace game_point_style {

const kit::DepositTypeView::Look& depositLook()
{
    static const kit::DepositTypeView::Look look{
        .title = [](const QString& text, QWidget* parent) -> QWidget* { return new GamePointText(text, parent); },
        // Fields 15 in from the column's sides, as the titles are.
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            auto* field = new GamePointTextFeild(std::move(options), parent);
            const int side = sideInset - fieldMargin;
            field->setContentsMargins(side, fieldMargin, side, fieldMargin);
            return field;
        },
        .gap = sectionGap,
        .bottom = sectionGap,
        .amountChars = text_rules::CharSet::Digits,
        .cardsHeight = cardsHeight,
        .card = [](const MyPChannel& account) -> kit::ChoiceFrame* {
            kit::BankCard::Details details = kit::BankCard::fromChannel(account);
            details.colors = orderCard();
            return new kit::ChoiceFrame(cardFrame(), new kit::BankCard(details, kit::siteCurrency));
        },
        .tileGap = tileGap,
        .tileInset = sideInset,
        .tile = [](const QString& title, std::optional<QUrl> picture, int screenWidth,
                   std::function<void()> onTap) -> kit::ChoiceTile* {
            const int edge = tileEdge(screenWidth);
            return new kit::ChoiceTile(channelTile(), title, std::move(picture), QSize(edge, edge),
                                       qMax(channelMinContent, edge - 2 * channelInsetX), std::move(onTap));
        },
    };
    return look;
}

}  // namespace game_point_style
