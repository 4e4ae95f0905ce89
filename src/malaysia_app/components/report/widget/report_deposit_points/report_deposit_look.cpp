#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_look.h"

#include "malaysia_app/components/report/report_form_style.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_card_frame.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"

namespace report_form_style {

kit::DepositTypeView::Look depositLook(kit::DepositTypeView::Kind kind)
{
    const bool bank = kind == kit::DepositTypeView::Kind::bankTransfer;
    return {
        .title = [](const QString& text, QWidget* parent) -> QWidget* {
            return new ReportDepositPointsTitleText(text, parent);
        },
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            return new ReportDepositPointsTextFeild(std::move(options), parent);
        },
        .gap = sectionGap,
        .bottom = bank ? sectionGap : 0,
        .amountChars = bank ? text_rules::CharSet::Any : text_rules::CharSet::Digits,
        .cardsHeight = depositCardsHeight,
        .card = [](const MyPChannel& account) -> kit::ChoiceFrame* {
            kit::BankCard::Details details = kit::BankCard::fromChannel(account);
            details.colors = cardFill();
            return new ReportCardFrame(new kit::BankCard(details, kit::siteCurrency));
        },
        .tileGap = tileSpacing,
        .tileInset = sideInset,
        .tile = [](const QString& title, std::optional<QUrl> picture, int screenWidth,
                   std::function<void()> onTap) -> kit::ChoiceTile* {
            const int edge = ReportDepositTile::edgeFor(screenWidth);
            return new ReportDepositTile(title, std::move(picture), QSize(edge, edge + channelTileTaller),
                                         edge - channelPictureInset, std::move(onTap));
        },
        .rowWithoutChannels = false,
    };
}

}  // namespace report_form_style
