#include "malaysia_app/components/report/report_withdraw_points.h"

#include "component/flow_card.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/card_pager.h"
#include "kit/failure_handler.h"
#include "kit/form.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/money/currency.h"
#include "kit/money/money_fields.h"
#include "kit/money/money_requests.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_form_style.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"
#include "malaysia_app/components/report/widget/report_bank_card.h"
#include "malaysia_app/components/report/widget/report_card_frame.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/widget/custom_button.h"
#include "malaysia_app/widget/my_amt_level_card.h"
#include "networking/http_connect.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace fs = report_form_style;

namespace {

const ReportTabRegistrar registrar(report_tab::withdrawal, [](ReportDialog* dialog) {
    QPointer<ReportDialog> owner(dialog);
    return new ReportWithdrawPoints([owner](int position) {
        if (owner)
            owner->changeIndex(position);
    });
});

}  // namespace

ReportWithdrawPoints::ReportWithdrawPoints(std::function<void(int)> onChange, QWidget* parent)
    : QWidget(parent), onChange_(std::move(onChange))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, fs::sectionGap, 0, fs::bottomGap);
    column->setSpacing(fs::sectionGap);

    levelCard_ = new MyAmtLevelCard(this);
    flowSlot_ = new QVBoxLayout;
    flowSlot_->addWidget(levelCard_);
    flowSlot_->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    column->addLayout(flowSlot_);

    column->addWidget(new ReportDepositPointsTitleText(QStringLiteral("1. ") + i18n("selectWithdrawalBankTitle"), this));
    addBank_ = new AddUserBankWidget([this] { getBind(); }, this);
    auto* addBankRow = new QVBoxLayout;
    addBankRow->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    addBankRow->addWidget(addBank_);
    column->addLayout(addBankRow);

    cards_ = new kit::CardPager({.height = fs::withdrawalCardsHeight}, this);
    connect(cards_, &kit::CardPager::tapped, this, &ReportWithdrawPoints::chooseAccount);
    cards_->hide();
    column->addWidget(cards_);

    amountSection_ = new QWidget(this);
    auto* amountColumn = new QVBoxLayout(amountSection_);
    amountColumn->setContentsMargins(0, 0, 0, 0);
    amountColumn->setSpacing(fs::sectionGap);
    amountColumn->addWidget(
        new ReportDepositPointsTitleText(QStringLiteral("2. ") + i18n("requestedWithdrawalAmount1"), amountSection_));

    amount_ = ReportDepositPointsTextFeild::amount(
        [this] { return form_.amountLabel(kit::siteCurrency(), false); },
        [this] { return form_.limitsText(kit::siteCurrency()); }, [this] { return form_.amountRule(); },
        text_rules::CharSet::Any, amountSection_);
    connect(amount_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setAmount(text);
        showSubmit();
    });
    amountColumn->addWidget(amount_);

    pin_ = new ReportDepositPointsTextFeild(kit::money_fields::pin(false), amountSection_);
    connect(pin_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setPin(text);
        showSubmit();
    });
    amountColumn->addWidget(pin_);
    amountSection_->hide();
    column->addWidget(amountSection_);

    submit_ = new CustomButton(i18n("brulSubmitTitle"), [this] { submit(); }, fs::submitHeight, fs::submitWidth,
                               fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::gray, this);
    column->addWidget(submit_, 0, Qt::AlignHCenter);
    // A short tab keeps its parts together at the top of a tall frame.
    column->addStretch(1);
    applying_.setOnBusyChanged([this](bool) { showSubmit(); });

    getBind();
}

ReportWithdrawPoints::~ReportWithdrawPoints() = default;

void ReportWithdrawPoints::getBind()
{
    kit::detach(loadBind(), "withdrawal set-up");
}

QCoro::Task<void> ReportWithdrawPoints::loadBind()
{
    // On failure, what is shown stays as it was.
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    const kit::money_requests::BindLoad answer = co_await kit::money_requests::loadWithdrawal(this, form_);
    if (answer.dropped)
        co_return;
    if (answer.notBound) {
        // The inquiry replaces this tab: the message goes over the window, not over the tab.
        QPointer<ReportWithdrawPoints> self(this);
        if (onChange_)
            onChange_(inquiryPosition);
        if (navigator)
            kit::layoutKit().message(navigator, *answer.notBound);
        if (self)
            emit self->bindSettled();
        co_return;
    }
    if (answer.loaded)
        showBind();
    emit bindSettled();
}

void ReportWithdrawPoints::showBind()
{
    // The turnover card shows while both records are there.
    delete flowCard_;
    flowCard_ = nullptr;
    if (form_.turnover() && form_.sumTurnover()) {
        flowCard_ = new FlowCard(form_.turnover(), form_.sumTurnover(), fs::colour(fs::turnoverCard), {}, this);
        flowSlot_->addWidget(flowCard_);
    }

    QList<QWidget*> pages;
    for (const UserBank& account : form_.accounts()) {
        // The bank's logo when the record carries one: its row shows either way (the card has
        // the bank's code), and an empty white box there reads as a picture that failed.
        ReportBankCard::Details details = ReportBankCard::fromAccount(account, true);
        details.colors = fs::cardFill();
        pages.append(new ReportCardFrame(new ReportBankCard(details)));
    }
    cards_->setPages(pages);
    cards_->setVisible(!pages.isEmpty());
    // New limits weigh the amount typed again.
    amount_->retranslate();
    if (!amount_->text().isEmpty())
        amount_->validate();
    showChosen();
}

void ReportWithdrawPoints::chooseAccount(int index)
{
    if (index < 0 || index >= form_.accounts().size())
        return;
    form_.chooseAccount(form_.accounts().at(index).id);
    cards_->setCurrent(index);
    showChosen();
}

void ReportWithdrawPoints::showChosen()
{
    for (int i = 0; i < cards_->count() && i < form_.accounts().size(); ++i)
        static_cast<ReportCardFrame*>(cards_->page(i))->setChosen(form_.isChosen(form_.accounts().at(i)));
    amountSection_->setVisible(form_.account().has_value());
    showSubmit();
}

void ReportWithdrawPoints::showSubmit()
{
    submit_->setType(form_.isComplete() && !applying_.busy() ? CustomButtonType::green : CustomButtonType::gray);
}

void ReportWithdrawPoints::submit()
{
    kit::dropFocus(this);
    kit::detach(apply(), "withdrawal");
}

QCoro::Task<void> ReportWithdrawPoints::apply()
{
    using kit::money_requests::Sent;
    const Sent sent = co_await kit::money_requests::applyWithdrawal(applying_, this, form_);
    if (sent == Sent::none)
        co_return;  // the grey button or a second tap sent nothing, or the tab has gone
    // The PIN never outlives an answer; a done withdrawal takes the amount along.
    pin_->edit()->clear();
    if (sent == Sent::done)
        amount_->edit()->clear();
    showChosen();
    emit submitSettled();
}

void ReportWithdrawPoints::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    kit::dropFocus(this);
    event->accept();
}
