#pragma once
// The payment types and channels offered for a deposit.

#include <QList>
#include <QString>
#include <optional>

class JsonValue;

// The title of a payment type in three languages; pick with type_util::getLocaleTitle.
struct TitleLang {
    std::optional<QString> cn;
    std::optional<QString> en;
    std::optional<QString> ms;

    static TitleLang fromJson(const JsonValue& value);
};

// One payment channel of a type, or one receiving bank account.
struct MyPChannel {
    std::optional<qint64> id;
    std::optional<QString> bankCode;
    std::optional<QString> bankNumber;
    std::optional<QString> bankAccount;
    std::optional<qint64> bankId;
    std::optional<QString> imgUrl;
    std::optional<qint64> maxAmount;
    std::optional<qint64> minAmount;
    std::optional<qint64> payId;
    std::optional<QString> exchangeRate;
    std::optional<QString> title;

    static MyPChannel fromJson(const JsonValue& value);
};

struct PTypeData {
    qint64 id = 0;
    TitleLang titleLang;
    std::optional<QString> imgUrl;
    QList<MyPChannel> data;                 // "" from the server means no channels
    bool isFirst = false;                   // only the JSON true counts
    std::optional<QString> firstMinAmount;  // a number becomes its decimal text

    static PTypeData fromJson(const JsonValue& value);
};

// Read from the whole reply envelope.
struct PType {
    QList<PTypeData> data;  // empty when the reply has none

    static PType fromJson(const JsonValue& envelope);
};
