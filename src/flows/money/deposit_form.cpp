/*
 * Holds what the player has entered for one payment type and turns it into the request, the
 * completeness check and the amount's label, and sorts the site's answer into kinds. The setters
 * mostly just store; the rules are applied on reading, so amount(), asksNames(), asksSerial() and
 * offersBonus() decide at that moment what goes out. map() and order() choose their entries by the
 * same conditions in separate code, and body() comes from order(), so a change to one belongs in
 * the other too. Without a type both return early and the form is never complete.
 */
#include "flows/money/deposit_form.h"

#include "engine/localization.h"
#include "util/money_text.h"
#include "util/url_policy.h"

namespace kit {

namespace {

// An absent number becomes an invalid QVariant; map() inserts it all the same, so the key is there
// without a value.
QVariant whole(std::optional<qint64> value) { return value ? QVariant(*value) : QVariant(); }
QVariant text(std::optional<QString> value) { return value ? QVariant(*value) : QVariant(); }

}  // namespace

DepositFormRules DepositFormRules::reportCentre(Project project)
{
    DepositFormRules rules;
    rules.channelAsksNames = project == Project::brul;
    return rules;
}

DepositFormRules DepositFormRules::pointCentre()
{
    DepositFormRules rules;
    rules.bankTransferWithoutLimits = AmountRule::WithoutLimits::refuseAll;
    rules.bankTransferNeedsName = true;
    rules.sameAccountByBankAndTitle = false;
    rules.channelAsksSerial = false;
    rules.channelOffersBonus = true;
    return rules;
}

DepositForm::DepositForm(DepositFormRules rules)
    : rules_(rules)
{
}

void DepositForm::setType(const PTypeData& type)
{
    // The same id takes over the fresh type data but leaves the entries, and the channel chosen
    // earlier stays as the copy it was.
    if (type_ && type_->id == type.id) {
        type_ = type;
        return;
    }
    // The reset has to come first, since it clears type_ as well.
    reset();
    type_ = type;
}

void DepositForm::reset()
{
    type_.reset();
    channel_.reset();
    amountText_.clear();
    depositorName_.reset();
    firstName_.reset();
    lastName_.reset();
    serial_.clear();
    bonus_ = false;
}

bool DepositForm::asksNames() const
{
    // With channelAsksNames set, type 3 asks the names, while types 1 (bank transfer) and 6
    // (serial) do not.
    return type_ && !isBankTransfer() && rules_.channelAsksNames && type_->id != serialType;
}

bool DepositForm::asksSerial() const { return type_ && rules_.channelAsksSerial && type_->id == serialType; }

bool DepositForm::offersBonus() const
{
    // isFirst has to hold in both cases; the layout's rule matters only for the channels.
    return type_ && type_->isFirst && (isBankTransfer() || rules_.channelOffersBonus);
}

void DepositForm::chooseChannel(const MyPChannel& channel) { channel_ = channel; }

bool DepositForm::isChosen(const MyPChannel& channel) const
{
    if (!channel_)
        return false;
    const MyPChannel& c = *channel_;
    // Choices are told apart by these fields alone, so two that agree in them are both drawn as
    // chosen.
    if (!isBankTransfer())
        return c.bankId == channel.bankId && c.payId == channel.payId && c.title == channel.title;
    if (rules_.sameAccountByBankAndTitle)
        return c.bankId == channel.bankId && c.title == channel.title;
    return c.bankId == channel.bankId && c.bankAccount == channel.bankAccount && c.bankNumber == channel.bankNumber
        && c.minAmount == channel.minAmount && c.maxAmount == channel.maxAmount && c.bankCode == channel.bankCode;
}

AmountRule DepositForm::amountRule() const
{
    AmountRule rule;
    if (channel_) {
        rule.min = channel_->minAmount;
        rule.max = channel_->maxAmount;
    }
    // Only the bank transfer follows the layout's rule here; a channel is always held to
    // refuseAll.
    rule.withoutLimits = isBankTransfer() ? rules_.bankTransferWithoutLimits : AmountRule::WithoutLimits::refuseAll;
    return rule;
}

bool DepositForm::setAmount(const QString& text)
{
    // The text is kept even when it is refused, because a channel chosen later may accept it.
    amountText_ = text;
    return amount().has_value();
}

std::optional<qint64> DepositForm::amount() const
{
    // Read anew on each call against the channel chosen now: "300" counts under limits 100 to 500,
    // gives nothing after a switch to 500 to 5000, and counts again after switching back.
    if (!channel_)
        return std::nullopt;
    return amountRule().read(amountText_);
}

void DepositForm::setDepositorName(const QString& name) { depositorName_ = name; }
void DepositForm::setFirstName(const QString& name) { firstName_ = name; }
void DepositForm::setLastName(const QString& name) { lastName_ = name; }
void DepositForm::setSerial(const QString& digits) { serial_ = money_input::digitsOnly(digits, money_input::serialLength); }
void DepositForm::setBonus(bool chosen) { bonus_ = chosen; }

bool DepositForm::isComplete() const
{
    if (!type_ || !channel_ || !amount())
        return false;
    if (asksSerial() && !money_input::isSerial(serial_))
        return false;
    // A name never typed and one typed and then cleared both count as missing. A name of spaces
    // alone passes.
    if (isBankTransfer() && rules_.bankTransferNeedsName && depositorName_.value_or(QString()).isEmpty())
        return false;
    return true;
}

QVariantMap DepositForm::map() const
{
    QVariantMap form;
    if (!type_)
        return form;
    form.insert(QStringLiteral("channel_id"), type_->id);
    if (channel_) {
        form.insert(QStringLiteral("bank_id"), whole(channel_->bankId));
        // The bank transfer sends the account's own id as "pay_id", a channel its payId: with id
        // 12 and payId 3, the first sends 12 and the second 3.
        if (isBankTransfer()) {
            form.insert(QStringLiteral("pay_id"), whole(channel_->id));
            form.insert(QStringLiteral("bank_no"), text(channel_->bankNumber));
        } else {
            form.insert(QStringLiteral("pay_id"), whole(channel_->payId));
        }
    }
    if (const std::optional<qint64> amount = this->amount())
        form.insert(QStringLiteral("amount"), *amount);
    // A name that was typed and then cleared is still set, so it goes in as an empty text; one
    // never typed is left out.
    if (isBankTransfer() && depositorName_)
        form.insert(QStringLiteral("bank_name"), *depositorName_);
    if (asksNames()) {
        if (firstName_)
            form.insert(QStringLiteral("first_name"), *firstName_);
        if (lastName_)
            form.insert(QStringLiteral("last_name"), *lastName_);
    }
    // A serial still being typed goes in as it stands; its length is checked only in isComplete().
    if (asksSerial() && !serial_.isEmpty())
        form.insert(QStringLiteral("pin_code"), serial_);
    // Always present once a type is chosen. A bonus ticked on a type that does not offer it goes
    // out as false.
    form.insert(QStringLiteral("first"), offersBonus() && bonus_);
    return form;
}

DepositOrder DepositForm::order() const
{
    DepositOrder order;
    if (!type_)
        return order;
    order.channelId = type_->id;
    if (channel_) {
        order.bankId = channel_->bankId;
        if (isBankTransfer()) {
            order.payId = channel_->id;
            order.bankNo = channel_->bankNumber;
        } else {
            order.payId = channel_->payId;
        }
    }
    // Stays unset while no channel is chosen or the rule refuses the text, just as map() then
    // leaves "amount" out.
    order.amount = amount();
    if (isBankTransfer())
        order.bankName = depositorName_;
    if (asksNames()) {
        order.firstName = firstName_;
        order.lastName = lastName_;
    }
    if (asksSerial() && !serial_.isEmpty())
        order.pinCode = serial_;
    order.first = offersBonus() && bonus_;
    return order;
}

JsonData DepositForm::body() const { return order().body(); }

QString DepositForm::limitsText(const QString& currency) const
{
    return money_text::limitsText(channel_ ? channel_->minAmount : std::nullopt,
                                  channel_ ? channel_->maxAmount : std::nullopt, currency);
}

QString DepositForm::amountLabel(const QString& currency) const
{
    QString label = i18n("requestedDepositAmount") + QStringLiteral("  ( ") + limitsText(currency) + QStringLiteral(" )");
    // An empty rate counts as none, and a bank transfer never shows one, even if its account
    // carries a rate.
    if (!isBankTransfer() && channel_ && channel_->exchangeRate && !channel_->exchangeRate->isEmpty())
        label += QLatin1Char('\n') + i18nNamed("exchangeHint", {{QStringLiteral("scurrency"), currency},
                                                                {QStringLiteral("exchangeRate"), *channel_->exchangeRate}});
    return label;
}

// The tests run from least to most: no answer data gives notOpened, an empty url an order, a web
// address a payment page, and any other address refusedAddress. Kind::unanswered is never produced
// here.
DepositAnswer DepositAnswer::read(const std::optional<ApplyData>& answer)
{
    DepositAnswer read;
    if (!answer) {
        read.kind = Kind::notOpened;
        return read;
    }
    if (answer->url.isEmpty()) {
        read.kind = Kind::order;
        read.order = answer;
        return read;
    }
    // The address that is checked is the very one handed on, so what gets opened cannot differ
    // from what was tested.
    const QUrl url = url_policy::fromServer(answer->url);
    if (url_policy::isWebAddress(url)) {
        read.kind = Kind::paymentPage;
        read.paymentPage = url;
        return read;
    }
    read.kind = Kind::refusedAddress;
    return read;
}

QString refusedPaymentAddressKey() { return QLatin1String(tk("paymentPageRefused")); }

}  // namespace kit
