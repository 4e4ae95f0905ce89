/*
 * Builds the JSON bodies of the two money orders from their optional fields. orderWhole and
 * orderText turn an unset field into a null JsonData, so a listed key stays in the body instead of
 * vanishing.
 */
#include "model/money/money_order.h"

namespace {

using Member = JsonData::Member;

JsonData orderWhole(const std::optional<qint64>& value) { return value ? JsonData::fromWhole(*value) : JsonData(); }
JsonData orderText(const std::optional<QString>& value) { return value ? JsonData::fromText(*value) : JsonData(); }

}  // namespace

JsonData DepositOrder::body() const
{
    QList<Member> members = {
        {QStringLiteral("amount"), orderWhole(amount)},
        {QStringLiteral("channel_id"), orderWhole(channelId)},
        {QStringLiteral("bank_id"), orderWhole(bankId)},
        {QStringLiteral("pay_id"), orderWhole(payId)},
    };
    // Being set is what counts, not the content: a pinCode holding "" still takes this branch, and
    // the bank and name fields are then left out even if filled.
    if (pinCode) {
        members.append({QStringLiteral("pin_code"), orderText(pinCode)});
    } else {
        members.append({QStringLiteral("bank_name"), orderText(bankName)});
        members.append({QStringLiteral("bank_no"), orderText(bankNo)});
        // firstName decides for both names: with lastName unset, last_name goes out as null; with
        // only lastName set, neither key is sent.
        if (firstName) {
            members.append({QStringLiteral("first_name"), orderText(firstName)});
            members.append({QStringLiteral("last_name"), orderText(lastName)});
        }
    }
    members.append({QStringLiteral("first"), JsonData::fromBool(first)});
    return JsonData::fromMap(members);
}

JsonData WithdrawalOrder::body() const
{
    return JsonData::fromMap({
        {QStringLiteral("id"), orderWhole(accountId)},
        {QStringLiteral("amount"), orderWhole(amount)},
        {QStringLiteral("password"), orderText(password)},
    });
}
