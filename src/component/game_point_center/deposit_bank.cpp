#include "component/game_point_center/deposit_bank.h"

#include "component/game_point_center/deposit_bonus.h"
#include "component/game_point_center/game_point_style.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "engine/localization.h"
#include "kit/card_pager.h"
#include "kit/choice_tile.h"
#include "kit/money/currency.h"
#include "kit/money/deposit_form.h"
#include "malaysia_app/components/report/widget/report_bank_card.h"

#include <QVBoxLayout>

namespace gp = game_point_style;

namespace {

QList<MyPChannel> accountsOf(const kit::DepositForm& form)
{
    return form.type() ? form.type()->data : QList<MyPChannel>();
}

// Fields 15 in from the column's sides, as the titles are.
void inset(QWidget* field)
{
    const int side = gp::sideInset - gp::fieldMargin;
    field->setContentsMargins(side, gp::fieldMargin, side, gp::fieldMargin);
}

}  // namespace

DepositBank::DepositBank(kit::DepositForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, gp::sectionGap);
    column->setSpacing(gp::sectionGap);
    column->addWidget(new GamePointText(QStringLiteral("2. ") + i18n("selectTheBankAccountForDepositTitle"), this));

    cards_ = new kit::CardPager({.height = gp::cardsHeight}, this);
    QList<QWidget*> pages;
    for (const MyPChannel& account : accountsOf(form_)) {
        ReportBankCard::Details details = ReportBankCard::fromChannel(account);
        details.colors = gp::orderCard();
        pages.append(new kit::ChoiceFrame(gp::cardFrame(), new ReportBankCard(details)));
    }
    cards_->setPages(pages);
    connect(cards_, &kit::CardPager::tapped, this, &DepositBank::chooseCard);
    column->addWidget(cards_);

    details_ = new QWidget(this);
    auto* detailColumn = new QVBoxLayout(details_);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(gp::sectionGap);
    detailColumn->addWidget(new GamePointText(QStringLiteral("3. ") + i18n("yourTransferInformationTitle"), details_));

    name_ = new GamePointTextFeild({.labelKey = tk("depositorName"), .hint = [] { return i18n("depositorNameHint"); }},
                                   details_);
    inset(name_);
    connect(name_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setDepositorName(text);
        emit changed();
    });
    detailColumn->addWidget(name_);

    amount_ = GamePointTextFeild::amount(
        [this] { return form_.amountLabel(kit::siteCurrency()); }, [this] { return form_.limitsText(kit::siteCurrency()); }, [this] { return form_.amountRule(); },
        text_rules::CharSet::Digits, details_);
    inset(amount_);
    connect(amount_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setAmount(text);
        emit changed();
    });
    detailColumn->addWidget(amount_);

    if (form_.offersBonus()) {
        auto* bonus = new DepositBonus(form_, details_);
        connect(bonus, &DepositBonus::changed, this, &DepositBank::changed);
        bonus_ = bonus->box();
        warning_ = bonus->warning();
        detailColumn->addWidget(bonus);
    }
    column->addWidget(details_);
    showChosen();
}

void DepositBank::chooseCard(int index)
{
    const QList<MyPChannel> accounts = accountsOf(form_);
    if (index < 0 || index >= accounts.size())
        return;
    form_.chooseChannel(accounts.at(index));
    cards_->setCurrent(index);
    showChosen();
    // The amount typed is weighed against the limits of the account now chosen.
    amount_->retranslate();
    if (!amount_->text().isEmpty())
        amount_->validate();
    emit changed();
}

void DepositBank::showChosen()
{
    const QList<MyPChannel> accounts = accountsOf(form_);
    for (int i = 0; i < cards_->count() && i < accounts.size(); ++i)
        static_cast<kit::ChoiceFrame*>(cards_->page(i))->setChosen(form_.isChosen(accounts.at(i)));
    details_->setVisible(form_.channel().has_value());
}
