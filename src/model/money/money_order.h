#pragma once
// The money orders the player places: a deposit and a withdrawal, as the money flows build them
// from their forms and HttpConnect sends them. Each knows its one request body; an entry the
// form left empty is sent as null, as the site expects every key of the body.
//
// Amounts are whole units of the site's currency: the forms accept nothing else.

#include "model/json_data.h"

#include <QString>
#include <optional>

struct DepositOrder {
    std::optional<qint64> amount;
    std::optional<qint64> channelId;  // the payment type
    std::optional<qint64> bankId;
    std::optional<qint64> payId;      // the receiving account or the channel
    std::optional<QString> bankName;  // the depositor's name (bank transfer)
    std::optional<QString> bankNo;    // the receiving account's number (bank transfer)
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> pinCode;   // the 16-digit serial
    bool first = false;               // the first-deposit bonus

    // "/Deposit/apply"'s body, in one of three key sets: with a serial, "amount", "channel_id",
    // "bank_id", "pay_id", "pin_code", "first"; else with a first name, "amount", "channel_id",
    // "bank_id", "pay_id", "bank_name", "bank_no", "first_name", "last_name", "first"; else
    // "amount", "channel_id", "bank_id", "pay_id", "bank_name", "bank_no", "first".
    JsonData body() const;
};

struct WithdrawalOrder {
    std::optional<qint64> accountId;  // the player's bound bank account
    std::optional<qint64> amount;
    std::optional<QString> password;  // the withdrawal PIN

    // "/Withdrawal/apply"'s body: {"id", "amount", "password"}.
    JsonData body() const;
};
