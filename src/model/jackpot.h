#pragma once
// Jackpot figures and winners.

#include <QString>
#include <optional>

class JsonValue;

struct JackpotValue {
    std::optional<qint64> gamePlatformId;
    std::optional<QString> gm;  // the provider code as sent
    double jackpot = 0;

    static JackpotValue fromJson(const JsonValue& value);
};

struct JpWinner {
    std::optional<QString> account;
    double amount = 0;               // a number, or text holding a decimal number
    std::optional<qint64> datetime;  // epoch seconds

    static JpWinner fromJson(const JsonValue& value);
    // Local "yyyy-MM-dd HH:mm" of datetime, epoch second 0 when none; "" for a time beyond
    // what a calendar holds.
    QString timeStr() const;
};
