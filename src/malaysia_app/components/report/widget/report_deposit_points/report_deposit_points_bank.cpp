#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"

#include "engine/localization.h"
#include "kit/card_pager.h"
#include "kit/money/currency.h"
#include "kit/money/deposit_form.h"
#include "malaysia_app/components/report/report_form_style.h"
#include "malaysia_app/components/report/widget/report_bank_card.h"
#include "malaysia_app/components/report/widget/report_card_frame.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/widget/custom_check_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace fs = report_form_style;

ReportDepositPointsBank::ReportDepositPointsBank(kit::DepositForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, fs::sectionGap);
    column->setSpacing(fs::sectionGap);
    column->addWidget(new ReportDepositPointsTitleText(QStringLiteral("2. ") + i18n("selectTheBankAccountForDepositTitle"), this));

    cards_ = new kit::CardPager({.height = fs::depositCardsHeight}, this);
    QList<QWidget*> pages;
    const QList<MyPChannel> accounts = form_.type() ? form_.type()->data : QList<MyPChannel>();
    for (const MyPChannel& account : accounts) {
        ReportBankCard::Details details = ReportBankCard::fromChannel(account);
        details.colors = fs::cardFill();
        pages.append(new ReportCardFrame(new ReportBankCard(details)));
    }
    cards_->setPages(pages);
    connect(cards_, &kit::CardPager::tapped, this, &ReportDepositPointsBank::chooseCard);
    column->addWidget(cards_);

    details_ = new QWidget(this);
    auto* detailColumn = new QVBoxLayout(details_);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(fs::sectionGap);
    detailColumn->addWidget(new ReportDepositPointsTitleText(QStringLiteral("3. ") + i18n("yourTransferInformationTitle"), details_));

    name_ = new ReportDepositPointsTextFeild({.labelKey = tk("depositorName"), .hint = [] { return i18n("depositorNameHint"); }},
                                             details_);
    connect(name_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setDepositorName(text);
        emit changed();
    });
    detailColumn->addWidget(name_);

    amount_ = ReportDepositPointsTextFeild::amount(
        [this] { return form_.amountLabel(kit::siteCurrency()); },
        [this] { return form_.limitsText(kit::siteCurrency()); }, [this] { return form_.amountRule(); },
        text_rules::CharSet::Any, details_);
    connect(amount_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setAmount(text);
        emit changed();
    });
    detailColumn->addWidget(amount_);

    if (form_.offersBonus()) {
        detailColumn->addWidget(new ReportDepositPointsTitleText(QStringLiteral("5. ") + i18n("giveawayTitle"), details_));
        auto* bonusRow = new QHBoxLayout;
        bonusRow->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
        bonusRow->setSpacing(fs::sectionGap);
        bonus_ = new CustomCheckBox(
            [this](bool chosen) {
                form_.setBonus(chosen);
                emit changed();
            },
            20, fs::colour(my_palette::lilac), form_.bonus(), details_);
        bonusRow->addWidget(bonus_);
        auto* label = new QLabel(i18n("bonusTitle"), details_);
        kit::applyText(label, fs::field().label);
        label->setWordWrap(true);
        bonusRow->addWidget(label, 1);
        detailColumn->addLayout(bonusRow);
    }
    column->addWidget(details_);
    showChosen();
}

void ReportDepositPointsBank::chooseCard(int index)
{
    const QList<MyPChannel> accounts = form_.type() ? form_.type()->data : QList<MyPChannel>();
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

void ReportDepositPointsBank::showChosen()
{
    const QList<MyPChannel> accounts = form_.type() ? form_.type()->data : QList<MyPChannel>();
    for (int i = 0; i < cards_->count() && i < accounts.size(); ++i)
        static_cast<ReportCardFrame*>(cards_->page(i))->setChosen(form_.isChosen(accounts.at(i)));
    details_->setVisible(form_.channel().has_value());
}
