#pragma once
// The deposit form of every layout, without its look: the request map of one payment type as
// the player fills it in (a receiving account or a channel, the amount, the depositor's name,
// the 16-digit serial, the first-deposit bonus), whether it is complete, and the order
// HttpConnect::depositApply sends. Choosing another payment type starts a new map: nothing of the
// previous type (channel, serial, names) can reach the next request.
//
// Type 1 is the bank transfer (the player pays into one of the site's accounts); every other
// type goes through a payment channel. The layouts differ in a few rules, given as
// DepositFormRules.
//
// DepositAnswer reads what the site answered: a payment page to open outside the app (a web
// address by url_policy), a deposit order to show, or an order placed whose details could not be
// read (neither a page nor an order to show: the player checks the records).

#include "model/json_data.h"
#include "model/money/money_order.h"
#include "model/money/p_apply.h"
#include "model/money/p_type.h"
#include "util/constants.h"
#include "util/money_input.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <optional>

namespace kit {

struct DepositFormRules {
    // A bank-transfer account without both limits: any amount above 0 (report centre), or none.
    AmountRule::WithoutLimits bankTransferWithoutLimits = AmountRule::WithoutLimits::acceptAny;
    // The bank transfer is complete only with the depositor's name as well (point centre).
    bool bankTransferNeedsName = false;
    // Accounts count as the same (one frame for both) by bank and title (report centre), or by
    // bank, account, number, limits and code (point centre).
    bool sameAccountByBankAndTitle = true;
    // The channel form asks the depositor's first and last name (report centre of the brul
    // project), except for the serial type.
    bool channelAsksNames = false;
    // The channel form asks the 16-digit serial for type 6 (report centre).
    bool channelAsksSerial = true;
    // The channel form offers the first-deposit bonus when the type has one (point centre).
    bool channelOffersBonus = false;

    // The report centre's forms; the names are asked only in the brul project.
    static DepositFormRules reportCentre(Project project);
    // The default and template-5 point centre's forms.
    static DepositFormRules pointCentre();
};

class DepositForm {
public:
    static constexpr qint64 bankTransferType = 1;
    static constexpr qint64 serialType = 6;

    explicit DepositForm(DepositFormRules rules = DepositFormRules::reportCentre(Project::xaq));

    // The chosen payment type. Another type than the one before starts a new map; the same
    // type keeps what was entered.
    void setType(const PTypeData& type);
    // No type chosen (after an answer): the next type starts afresh.
    void reset();
    const std::optional<PTypeData>& type() const { return type_; }
    bool isBankTransfer() const { return type_ && type_->id == bankTransferType; }

    // What the form of the chosen type asks besides the channel and the amount.
    bool asksNames() const;
    bool asksSerial() const;
    bool offersBonus() const;

    // The receiving account (bank transfer) or channel the player tapped.
    void chooseChannel(const MyPChannel& channel);
    const std::optional<MyPChannel>& channel() const { return channel_; }
    // Whether a card or tile is drawn as the chosen one.
    bool isChosen(const MyPChannel& channel) const;

    // The rule of the amount field for the chosen channel.
    AmountRule amountRule() const;
    // The amount as typed; true when the rule accepts it. A refused amount takes "amount" out
    // of the map (the form is then incomplete). The text is checked again against the limits of
    // each channel chosen afterwards.
    bool setAmount(const QString& text);
    const QString& amountText() const { return amountText_; }
    // The amount the map carries: the typed amount when the rule accepts it.
    std::optional<qint64> amount() const;
    // The entries as typed ("bank_name", "first_name", "last_name").
    void setDepositorName(const QString& name);
    void setFirstName(const QString& name);
    void setLastName(const QString& name);
    // The serial's digits as the four boxes give them, joined.
    void setSerial(const QString& digits);
    void setBonus(bool chosen);
    bool bonus() const { return bonus_; }

    // A channel is chosen and the amount as now typed is valid (and, for the serial type, all 16
    // digits are there; where the layout asks it, the depositor's name). The names are optional.
    bool isComplete() const;

    // The request map, with only the entries that hold a value.
    QVariantMap map() const;
    // The order HttpConnect::depositApply sends for this form, with the entries of the map.
    DepositOrder order() const;
    // The body sent for this form (the order's).
    JsonData body() const;

    // The range in the amount label and hint ("100 ~ 5000  MYR", a missing part empty).
    QString limitsText(const QString& currency) const;
    // The amount field's label: the translated "requestedDepositAmount" and the range in
    // brackets; a channel with an exchange rate adds the rate on a second line.
    QString amountLabel(const QString& currency) const;

private:
    DepositFormRules rules_;
    std::optional<PTypeData> type_;
    std::optional<MyPChannel> channel_;
    QString amountText_;
    std::optional<QString> depositorName_;
    std::optional<QString> firstName_;
    std::optional<QString> lastName_;
    QString serial_;
    bool bonus_ = false;
};

// What the site answered to a deposit: a payment page, an order, or a payment address the
// client will not open (not http or https): the deposit has been placed, so the form is done
// all the same, and the player is told that the page cannot be opened. A deposit that got no
// answer it can read (`unanswered`) may have been placed: its form is done as well.
struct DepositAnswer {
    enum class Kind { paymentPage, order, refusedAddress, notOpened, unanswered };
    Kind kind = Kind::order;
    QUrl paymentPage;
    std::optional<ApplyData> order;  // for an order, always set

    static DepositAnswer read(const std::optional<ApplyData>& answer);
};

// The translation key of the message for a refused payment address.
QString refusedPaymentAddressKey();

}  // namespace kit
