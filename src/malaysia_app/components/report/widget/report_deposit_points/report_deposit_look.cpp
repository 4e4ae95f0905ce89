/*
 * Fills in the look from which kit::DepositTypeView builds its form, for either kind of deposit.
 * Plain values are read from the style when depositLook() runs, while the title, field, card and
 * tile entries are factories that make a new widget at each call. A single flag, set for the bank
 * transfer, decides the room at the bottom and the characters the amount accepts.
 */
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_look.h"

#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_card_frame.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"
#include "malaysia_app/style/my_style.h"

namespace report_deposit {

kit::DepositTypeView::Look depositLook(kit::DepositTypeView::Kind kind)
{
    const auto& fs = myStyles().reportForm;
    const bool bank = kind == kit::DepositTypeView::Kind::bankTransfer;
    return {
        .title = [](const QString& text, QWidget* parent) -> QWidget* {
            return new ReportDepositPointsTitleText(text, parent);
        },
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            return new ReportDepositPointsTextFeild(std::move(options), parent);
        },
        .gap = fs.sectionGap,
        .bottom = bank ? fs.sectionGap : 0,
        .amountChars = bank ? text_rules::CharSet::Any : text_rules::CharSet::Digits,
        .cardsHeight = fs.depositCardsHeight,
        .card = [](const MyPChannel& account) -> kit::ChoiceFrame* {
            kit::BankCard::Details details = kit::BankCard::fromChannel(account);
            // The factory captures nothing, so it asks for the style again instead of using the
            // outer `fs`.
            details.colors = myStyles().reportForm.cardFill;
            return new ReportCardFrame(new kit::BankCard(details, kit::siteCurrency));
        },
        .tileGap = fs.tileSpacing,
        .tileInset = fs.sideInset,
        .tile = [](const QString& title, std::optional<QUrl> picture, int screenWidth,
                   std::function<void()> onTap) -> kit::ChoiceTile* {
            const int edge = ReportDepositTile::edgeFor(screenWidth);
            // With an edge of 120 the tile is 120 wide and 120 + channelTileTaller high, and its
            // picture is channelPictureInset narrower than the tile.
            return new ReportDepositTile(title, std::move(picture), QSize(edge, edge + myStyles().reportForm.channelTileTaller),
                                         edge - myStyles().reportForm.channelPictureInset, std::move(onTap));
        },
        .rowWithoutChannels = false,
    };
}

}  // namespace report_deposit
