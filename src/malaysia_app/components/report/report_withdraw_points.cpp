/*
 * Builds the withdrawal tab by handing its base view a table of factories and measures, then
 * laying out what is particular to this tab: the amount card, with room for a turnover card under
 * it, above the form's shared parts. The constructor places all of this before it calls getBind().
 * The two overrides work on that finished layout: one rebuilds the turnover card from the form's
 * records, the other switches the dialog to the inquiry tab and shows a message.
 */
#include "malaysia_app/components/report/report_withdraw_points.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "kit/money/turnover_card.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_card_frame.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_amt_level_card.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace {

// Built once, on the first call, and shared by every later tab. The inset, gap and cards' height
// are therefore fixed at that moment, while the style values read inside the lambdas are looked up
// afresh at each call.
const kit::WithdrawView::Look& formLook()
{
    const auto& fs = myStyles().reportForm;
    static const kit::WithdrawView::Look look{
        .title = [](const QString& text, QWidget* parent) -> QWidget* {
            return new ReportDepositPointsTitleText(text, parent);
        },
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            return new ReportDepositPointsTextFeild(std::move(options), parent);
        },
        .addBank = [](std::function<void()> added, QWidget* parent) -> kit::AddBankCard* {
            return new AddUserBankWidget(std::move(added), parent);
        },
        .addBankInset = fs.sideInset,
        .gap = fs.sectionGap,
        .cardsHeight = fs.withdrawalCardsHeight,
        .card = [](const UserBank& account) -> kit::ChoiceFrame* {
            const auto& fs = myStyles().reportForm;
            // The bank's logo when the record carries one: its row shows either way (the card has
            // the bank's code), and an empty white box there reads as a picture that failed.
            kit::BankCard::Details details = kit::BankCard::fromAccount(account, true);
            details.colors = fs.cardFill;
            return new ReportCardFrame(new kit::BankCard(details, kit::siteCurrency));
        },
        .submit = [](const QString& text, std::function<void()> onTap, QWidget* parent) -> QAbstractButton* {
            const auto& fs = myStyles().reportForm;
            // Starts gray, and showSubmit below recolours this same button.
            return new kit::GradientButton(text, std::move(onTap), fs.submitHeight, fs.submitWidth, fs.buttonTextSize,
                                    QFont::Normal, 0, CustomButtonType::gray, parent);
        },
        .showSubmit = [](QAbstractButton* submit, bool live) {
            // The cast holds because submit above makes a GradientButton; submitButton() in the
            // header relies on that too, so a change of button type must reach all three places.
            static_cast<kit::GradientButton*>(submit)->setType(live ? CustomButtonType::green : CustomButtonType::gray);
        },
    };
    return look;
}

}  // namespace

ReportWithdrawPoints::ReportWithdrawPoints(std::function<void(int)> onChange, QWidget* parent)
    : kit::WithdrawView(formLook(), parent), onChange_(std::move(onChange))
{
    const auto& fs = myStyles().reportForm;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, fs.sectionGap, 0, fs.bottomGap);
    column->setSpacing(fs.sectionGap);

    levelCard_ = new MyAmtLevelCard(this);
    flowSlot_ = new QVBoxLayout;
    flowSlot_->addWidget(levelCard_);
    flowSlot_->setContentsMargins(fs.sideInset, 0, fs.sideInset, 0);
    column->addLayout(flowSlot_);

    addParts(column, this);
    // Comes last, since showTurnover() adds to flowSlot_, which must exist before any answer is
    // handled.
    getBind();
}

ReportWithdrawPoints::~ReportWithdrawPoints() = default;

// Either half can be missing: without a callback the tab stays, and without a navigator no message
// shows. After the callback only the arguments are used, no member of the replaced tab.
void ReportWithdrawPoints::notBound(const QString& message, engine::Navigator* navigator)
{
    // The inquiry replaces this tab: the message goes over the window, not over the tab.
    if (onChange_)
        onChange_(inquiryPosition);
    if (navigator)
        kit::layoutKit().message(navigator, message);
}

// Can run any number of times: the old card is deleted, which also takes it out of flowSlot_, and
// a new one is made from the current records. On the first run the delete meets nullptr and does
// nothing.
void ReportWithdrawPoints::showTurnover()
{
    const auto& fs = myStyles().reportForm;
    // The turnover card shows while both records are there.
    delete flowCard_;
    // Cleared before the test, so that flowCard() gives nullptr, not a deleted card, when a record
    // is missing.
    flowCard_ = nullptr;
    if (form().turnover() && form().sumTurnover()) {
        flowCard_ = new kit::TurnoverCard(form().turnover(), form().sumTurnover(), fs.turnoverCard, this);
        flowSlot_->addWidget(flowCard_);
    }
}
