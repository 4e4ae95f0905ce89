#pragma once
// The withdrawal set-up: limits, turnover and the player's bound bank cards.

#include <QList>
#include <QString>
#include <optional>

#include "model/json_data.h"

class JsonValue;

struct TurnOver {
    double general = 0;  // a number, or text holding a decimal number
    double unique = 0;

    static TurnOver fromJson(const JsonValue& value);
};

struct SumTurnOver {
    double general = 0;
    double unique = 0;

    static SumTurnOver fromJson(const JsonValue& value);
};

// One bank card bound by the player.
struct UserBank {
    qint64 id = 0;
    std::optional<qint64> userId;
    qint64 bankId = 0;
    QString bankName;
    QString bankCode;
    QString bankAccount;
    QString bankNo;
    QString bankBranch;
    JsonData remark;  // any JSON value, null when none
    std::optional<qint64> defaultFlag;
    std::optional<qint64> status;
    std::optional<qint64> updateTime;
    std::optional<qint64> createTime;
    std::optional<qint64> operatorId;
    std::optional<QString> operatorIp;
    std::optional<QString> operatorAccount;
    std::optional<QString> imgUrl;

    static UserBank fromJson(const JsonValue& value);
    // Every key the reader reads, in the server's order; none is written as null. The result
    // reads back through fromJson to an equal card.
    JsonData toJson() const;
};

struct BindData {
    QString amount;
    qint64 minAmount = 0;
    qint64 maxAmount = 0;
    std::optional<QString> usdtMinAmount;
    TurnOver turnover;
    SumTurnOver sumTurnover;
    QList<UserBank> userBank;

    static BindData fromJson(const JsonValue& value);
};

// Read from the whole reply envelope.
struct PBind {
    std::optional<BindData> data;

    static PBind fromJson(const JsonValue& envelope);
};
