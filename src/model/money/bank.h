#pragma once
// The banks a card can belong to.

#include <QList>
#include <QString>
#include <optional>

class JsonValue;

struct BankData {
    qint64 id = 0;
    QString title;

    static BankData fromJson(const JsonValue& value);
};

// Read from the whole reply envelope.
struct Bank {
    std::optional<QList<BankData>> data;  // none (not empty) when the reply has none

    static Bank fromJson(const JsonValue& envelope);
};
